# Builds one probe file, on its own target, in a small tree that uses the
# build's layer functions (walls/): an include its layer may not use stops
# that build however it is spelled, by the check and, for the spellings an
# include path serves, by the include root alone; one it may use builds.
cmake_minimum_required(VERSION 3.25)

# Each case: the probe's layer, its include line, the check on or off, and
# what the failed build says ("" when it builds).
set(cases
  "cli|#include \"pipeline/modes.h\"|ON|src/cli/probe.cpp includes pipeline/modes.h: cli may include only"
  "cli|#include <pipeline/modes.h>|ON|src/cli/probe.cpp includes <pipeline/modes.h>: cli may include only"
  "cli|#include \"../pipeline/modes.h\"|ON|src/cli/probe.cpp includes ../pipeline/modes.h: cli may include only"
  "cli|#include <../pipeline/modes.h>|ON|src/cli/probe.cpp includes <../pipeline/modes.h>: an include in <> may not climb"
  "cli|#include \"pipeline/modes.h\"|OFF|pipeline/modes.h: No such file"
  "cli|#include <pipeline/modes.h>|OFF|pipeline/modes.h: No such file"
  "pipeline|#include \"pipeline/import/reader.h\"|OFF|pipeline/import/reader.h: No such file"
  "cli|#include \"conversion/conversion.h\"|ON|"
  "cli|#include \"conversion/conversion.h\"|OFF|"
)

# The tree: conversion's own source may use the pipeline, its header does
# not name it.
function(write_tree folder)
  file(WRITE ${folder}/src/pipeline/modes.h "#pragma once\ninline constexpr int kModes = 3;\n")
  file(WRITE ${folder}/src/pipeline/import/reader.h "#pragma once\n")
  file(WRITE ${folder}/src/pipeline/modes.cpp "#include \"pipeline/modes.h\"\nint Modes() { return kModes; }\n")
  file(WRITE ${folder}/src/conversion/conversion.h "#pragma once\nint Conversion();\n")
  file(WRITE ${folder}/src/conversion/conversion.cpp
       "#include \"conversion/conversion.h\"\n#include \"pipeline/modes.h\"\nint Conversion() { return kModes; }\n")
endfunction()

set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 layer)
  list(GET fields 1 include)
  list(GET fields 2 check)
  list(LENGTH fields count)
  set(expected "")
  if(count GREATER 3)
    list(GET fields 3 expected)
  endif()
  file(REMOVE_RECURSE ${WORK})
  file(COPY ${WALLS}/CMakeLists.txt DESTINATION ${WORK}/tree)
  write_tree(${WORK}/tree)
  file(WRITE ${WORK}/tree/src/${layer}/probe.cpp "${include}\nint main() { return 0; }\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/tree -B ${WORK}/build -G ${GENERATOR}
                          -DCMAKE_CXX_COMPILER=${CXX} -DMODULES=${MODULES} -DPROBE_LAYER=${layer} -DCHECK=${check}
                  RESULT_VARIABLE configured OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT configured EQUAL 0)
    string(APPEND failures "${layer} with ${include}: the tree does not configure: ${said}\n")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build --target probe
                  RESULT_VARIABLE built OUTPUT_VARIABLE said ERROR_VARIABLE said)
  string(REGEX REPLACE "[ \t\r\n]+" " " said "${said}")
  set(what "${layer} with ${include}, check ${check}")
  if(expected STREQUAL "")
    if(NOT built EQUAL 0)
      string(APPEND failures "${what} should build: ${said}\n")
    endif()
  else()
    string(FIND "${said}" "${expected}" at)
    if(built EQUAL 0 OR at EQUAL -1)
      string(APPEND failures "${what} should fail saying \"${expected}\": ${said}\n")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
