# Each layer's targets see only the layers it may use (LayerTable.cmake):
# their one include root, in the build tree, holds links to those folders
# of src/ and to nothing else, so a header of a layer it may not use is not
# found at all, however the include spells it. A quoted include is looked
# for beside the including file first, which no include path can close, and
# ".." climbs out of any root: the layer_rules check reads those, and every
# compiled target waits for it (greyport_hold_layers).
#
#   greyport_layer(TARGET LAYER)       the target's sources are of LAYER
#   greyport_layer_check()             the layer_rules target
#   greyport_hold_layers(FOLDER)       once every target is made
#   greyport_layer_graph(FILE)         after it: the layers as built, for dot
include(${CMAKE_CURRENT_LIST_DIR}/LayerTable.cmake)
set(greyport_layer_modules ${CMAKE_CURRENT_LIST_DIR})

# Links in folder to what of src/<path> the layer may use: the whole folder
# when every layer in it is allowed, else a folder of links to its entries
# without the layers below it that are not.
function(greyport_link_allowed layer path folder)
  set(sources ${PROJECT_SOURCE_DIR}/src)
  set(whole TRUE)
  set(left_out)
  foreach(other ${layers})
    if(other MATCHES "^${path}/" AND NOT other IN_LIST may_include_${layer})
      set(whole FALSE)
      list(APPEND left_out ${other})
    endif()
  endforeach()
  if(whole)
    file(CREATE_LINK ${sources}/${path} ${folder}/${path} SYMBOLIC)
    return()
  endif()
  file(MAKE_DIRECTORY ${folder}/${path})
  # Globbed again at each build, so that a file added to the folder gets its
  # link.
  file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${sources}/${path} ${sources}/${path}/*)
  foreach(entry ${entries})
    if(NOT "${path}/${entry}" IN_LIST left_out)
      file(CREATE_LINK ${sources}/${path}/${entry} ${folder}/${path}/${entry} SYMBOLIC)
    endif()
  endforeach()
endfunction()

function(greyport_layer_root layer out)
  string(REPLACE "/" "_" name ${layer})
  set(folder ${PROJECT_BINARY_DIR}/layer_roots/${name})
  get_property(made GLOBAL PROPERTY greyport_layer_root_${name})
  if(NOT made)
    file(REMOVE_RECURSE ${folder})
    file(MAKE_DIRECTORY ${folder})
    foreach(allowed ${may_include_${layer}})
      # A layer inside another's folder comes with that folder's links.
      string(REGEX REPLACE "/.*" "" top ${allowed})
      if(top STREQUAL allowed OR NOT top IN_LIST may_include_${layer})
        greyport_link_allowed(${layer} ${allowed} ${folder})
      endif()
    endforeach()
    set_property(GLOBAL PROPERTY greyport_layer_root_${name} TRUE)
  endif()
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

function(greyport_layer target layer)
  if(NOT DEFINED may_include_${layer})
    message(FATAL_ERROR "${target}: ${layer} is no layer (cmake/LayerTable.cmake)")
  endif()
  greyport_layer_root(${layer} root)
  target_include_directories(${target} PRIVATE ${root})
  set_property(TARGET ${target} PROPERTY GREYPORT_LAYER ${layer})
endfunction()

# The check of every source's includes (LayerRules.cmake), run again
# whenever a source changes.
function(greyport_layer_check)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
  set(stamp ${PROJECT_BINARY_DIR}/layer_rules.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${greyport_layer_modules}/LayerRules.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${greyport_layer_modules}/LayerRules.cmake ${greyport_layer_modules}/LayerTable.cmake
    COMMENT "Checking the layers' includes"
    VERBATIM)
  add_custom_target(layer_rules ALL DEPENDS ${stamp})
endfunction()

# Every compiled target of the build waits for the check, so that building
# any one of them stops on an include across the rules; and every target
# built from src/ has its layer, so that none compiles with more in reach.
function(greyport_hold_layers folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      add_dependencies(${target} layer_rules)
      get_target_property(layer ${target} GREYPORT_LAYER)
      set(sources ${PROJECT_SOURCE_DIR}/src)
      cmake_path(IS_PREFIX sources "${folder}" NORMALIZE in_src)
      if(in_src AND NOT layer)
        message(FATAL_ERROR "${target} is built from src/ without its layer: call greyport_layer for it")
      endif()
      if(layer)
        set_property(GLOBAL APPEND PROPERTY greyport_layered_targets ${target})
      endif()
    endif()
  endforeach()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder ${subfolders})
    greyport_hold_layers(${subfolder})
  endforeach()
endfunction()

# The layers as the build holds them, in graphviz's dot language: one box
# per layer, labelled with what its include root holds, its targets in it,
# and each link between them solid when the target's headers pass it on
# (PUBLIC), dashed when only its sources use it (PRIVATE).
function(greyport_layer_graph file)
  get_property(targets GLOBAL PROPERTY greyport_layered_targets)
  list(SORT targets)
  set(dot "digraph layers {\n  rankdir=BT;\n  node [shape=box];\n")
  foreach(layer ${layers})
    string(REPLACE "/" "_" name ${layer})
    string(REPLACE ";" ", " sees "${may_include_${layer}}")
    string(APPEND dot "  subgraph cluster_${name} {\n    label=\"${layer} (sees ${sees})\";\n")
    foreach(target ${targets})
      get_target_property(own ${target} GREYPORT_LAYER)
      if(own STREQUAL layer)
        string(APPEND dot "    \"${target}\";\n")
      endif()
    endforeach()
    string(APPEND dot "  }\n")
  endforeach()
  foreach(target ${targets})
    get_target_property(linked ${target} LINK_LIBRARIES)
    get_target_property(passed ${target} INTERFACE_LINK_LIBRARIES)
    foreach(dependency ${linked})
      if(dependency IN_LIST targets)
        set(style dashed)
        if(dependency IN_LIST passed)
          set(style solid)
        endif()
        string(APPEND dot "  \"${target}\" -> \"${dependency}\" [style=${style}];\n")
      endif()
    endforeach()
  endforeach()
  string(APPEND dot "}\n")
  file(WRITE ${file} "${dot}")
endfunction()
