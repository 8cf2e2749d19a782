cmake_minimum_required(VERSION 3.25)

# Checks that every file under ROOT/src includes only what its layer may use,
# and names each file that breaks a rule with the rule it breaks. Run as
#   cmake -DROOT=<source tree> -P LayerRules.cmake
# by the build (the layer_rules target) and by its test.
#
# A layer is a folder of src/; an include "layer/file.h" belongs to the
# longest layer its path starts with, so pipeline/import is a layer of its
# own beside pipeline.
set(layers platform raster addin pipeline/import pipeline conversion ui cli web)
set(may_include_platform platform)
set(may_include_raster raster platform)
set(may_include_addin addin raster platform)
set(may_include_pipeline/import pipeline/import pipeline addin raster platform)
set(may_include_pipeline pipeline raster platform)
set(may_include_conversion conversion pipeline/import pipeline addin raster platform)
foreach(front_end ui cli web)
  set(may_include_${front_end} ${front_end} conversion raster platform)
endforeach()

function(layer_of path out)
  set(found "")
  foreach(layer ${layers})
    string(LENGTH "${layer}/" length)
    string(SUBSTRING "${path}" 0 ${length} start)
    if(start STREQUAL "${layer}/")
      set(found ${layer})
      break()
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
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
    if(line MATCHES "include[ \t]*\"")
      layer_of("${included}" target)
      if(target AND NOT target IN_LIST may_include_${layer})
        string(REPLACE ";" ", " allowed "${may_include_${layer}}")
        string(APPEND breaks "src/${file} includes ${included}: ${layer} may include only ${allowed}\n")
      endif()
    elseif(NOT layer STREQUAL "platform" AND included MATCHES "^(unistd\\.h|fcntl\\.h|sys/.*|filesystem)$")
      string(APPEND breaks "src/${file} includes <${included}>: only platform calls the system\n")
    elseif(NOT layer STREQUAL "ui" AND included MATCHES "^Q")
      string(APPEND breaks "src/${file} includes <${included}>: only ui includes Qt\n")
    endif()
  endforeach()
endforeach()

if(breaks)
  message(FATAL_ERROR "Includes across the layers' rules:\n${breaks}")
endif()
