cmake_minimum_required(VERSION 3.25)

# Checks that every file under ROOT/src includes only what its layer may use,
# and names each file that breaks a rule with the rule it breaks. Run as
#   cmake -DROOT=<source tree> -P LayerRules.cmake
# by the build (the layer_rules target, which every compiled target waits
# for) and by its test.
#
# Each layer's include root holds only what it may use (Layers.cmake), but a
# quoted include is looked for first beside the including file, and ".."
# climbs out of any root, so the check reads both spellings and follows a
# quoted include from the file's own folder as the compiler does.
include(${CMAKE_CURRENT_LIST_DIR}/LayerTable.cmake)

# The header an include line names, as a path from src/ (empty when it
# names none there), or a break in out_break when the spelling itself is one.
function(included_header file included quoted out out_break)
  set(${out_break} "" PARENT_SCOPE)
  cmake_path(GET file PARENT_PATH folder)
  if(IS_ABSOLUTE "${included}")
    set(${out_break} "names a header by its absolute path" PARENT_SCOPE)
    return()
  endif()
  string(REGEX MATCH "(^|/)\\.\\.(/|$)" climbs "${included}")
  if(climbs AND NOT quoted)
    set(${out_break} "an include in <> may not climb with .." PARENT_SCOPE)
    return()
  endif()
  set(path "${included}")
  if(quoted AND (climbs OR EXISTS ${ROOT}/src/${folder}/${included}))
    cmake_path(APPEND folder "${included}" OUTPUT_VARIABLE path)
  endif()
  cmake_path(NORMAL_PATH path)
  if(path MATCHES "^\\.\\./")
    set(${out_break} "climbs out of src/" PARENT_SCOPE)
    return()
  endif()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${ROOT}/src ${ROOT}/src/*.cpp ${ROOT}/src/*.h)
list(SORT files)
set(breaks "")
foreach(file ${files})
  layer_of("${file}" layer)
  if(NOT layer)
    continue()
  endif()
  file(STRINGS ${ROOT}/src/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" included "${line}")
    set(quoted FALSE)
    set(spelled "<${included}>")
    if(line MATCHES "include[ \t]*\"")
      set(quoted TRUE)
      set(spelled "${included}")
    endif()
    included_header("${file}" "${included}" ${quoted} path spelling_break)
    if(spelling_break)
      string(APPEND breaks "src/${file} includes ${spelled}: ${spelling_break}\n")
      continue()
    endif()
    layer_of("${path}" target)
    string(REGEX MATCH "(^|/)\\.\\.(/|$)" climbs "${included}")
    if(target AND NOT target IN_LIST may_include_${layer})
      string(REPLACE ";" ", " allowed "${may_include_${layer}}")
      string(APPEND breaks "src/${file} includes ${spelled}: ${layer} may include only ${allowed}\n")
    elseif(climbs AND NOT target STREQUAL layer)
      # Through a header's link in another layer's root, .. would reach
      # past that root: across layers a header is named from src/.
      string(APPEND breaks "src/${file} includes ${spelled}: .. may not leave the file's own layer\n")
    elseif(NOT layer STREQUAL "platform" AND NOT quoted
           AND included MATCHES "^(unistd\\.h|fcntl\\.h|sys/.*|filesystem)$")
      string(APPEND breaks "src/${file} includes <${included}>: only platform calls the system\n")
    elseif(NOT layer STREQUAL "ui" AND NOT quoted AND included MATCHES "^Q")
      string(APPEND breaks "src/${file} includes <${included}>: only ui includes Qt\n")
    endif()
  endforeach()
endforeach()

if(breaks)
  message(FATAL_ERROR "Includes across the layers' rules:\n${breaks}")
endif()
