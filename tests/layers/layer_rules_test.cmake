# Runs the layers' check (CHECK) on one-file trees made here under WORK: an
# include the file's layer may use passes, one it may not stops the check
# with the file and the rule named.
cmake_minimum_required(VERSION 3.25)

# Each case: the file, what it includes, and the break named ("" when it
# passes).
set(cases
  "cli/x.cpp|#include \"pipeline/import/picture_types.h\"|src/cli/x.cpp includes pipeline/import/picture_types.h: cli may include only cli, conversion, vocabulary, raster, platform"
  "ui/x.cpp|#include \"addin/cp1252.h\"|src/ui/x.cpp includes addin/cp1252.h: ui may include only ui, conversion, vocabulary, raster, platform"
  "web/x.h|#include \"pipeline/modes.h\"|src/web/x.h includes pipeline/modes.h: web may include only web, conversion, vocabulary, raster, platform"
  "pipeline/x.cpp|#include \"pipeline/import/import.h\"|src/pipeline/x.cpp includes pipeline/import/import.h: pipeline may include only pipeline, vocabulary, raster, platform"
  "raster/x.cpp|  #  include \"pipeline/tone.h\"|src/raster/x.cpp includes pipeline/tone.h: raster may include only raster, platform"
  "vocabulary/x.h|#include \"pipeline/modes.h\"|src/vocabulary/x.h includes pipeline/modes.h: vocabulary may include only vocabulary, raster, platform"
  "cli/x.cpp|#include <pipeline/modes.h>|src/cli/x.cpp includes <pipeline/modes.h>: cli may include only"
  "cli/x.cpp|#include \"../pipeline/modes.h\"|src/cli/x.cpp includes ../pipeline/modes.h: cli may include only"
  "ui/x.cpp|#include \"../cli/../addin/addin_file.h\"|src/ui/x.cpp includes ../cli/../addin/addin_file.h: ui may include only"
  "cli/x.cpp|#include <../pipeline/modes.h>|src/cli/x.cpp includes <../pipeline/modes.h>: an include in <> may not climb with .."
  "cli/x.cpp|#include \"../../build/layer_roots/conversion/pipeline/modes.h\"|src/cli/x.cpp includes ../../build/layer_roots/conversion/pipeline/modes.h: climbs out of src/"
  "cli/x.cpp|#include \"/src/pipeline/modes.h\"|src/cli/x.cpp includes /src/pipeline/modes.h: names a header by its absolute path"
  "conversion/x.cpp|#include <filesystem>|src/conversion/x.cpp includes <filesystem>: only platform calls the system"
  "cli/x.cpp|#include <QString>|src/cli/x.cpp includes <QString>: only ui includes Qt"
  "cli/x.cpp|#include \"conversion/conversion.h\"|"
  "cli/x.cpp|#include <vocabulary/render_settings.h>|"
  "cli/x.cpp|#include \"../conversion/conversion.h\"|src/cli/x.cpp includes ../conversion/conversion.h: .. may not leave the file's own layer"
  "cli/sub/x.cpp|#include \"../x.h\"|"
  "ui/x.cpp|#include <QString>|"
  "pipeline/import/x.cpp|#include \"addin/addin_reader.h\"|"
  "conversion/x.cpp|#include \"pipeline/import/import.h\"|"
  "platform/x.cpp|#include <sys/stat.h>|"
)

set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 include)
  list(LENGTH fields count)
  set(expected "")
  if(count GREATER 2)
    list(GET fields 2 expected)
  endif()
  file(REMOVE_RECURSE ${WORK})
  file(WRITE ${WORK}/src/${file} "${include}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -P ${CHECK}
                  RESULT_VARIABLE result ERROR_VARIABLE said)
  string(REGEX REPLACE "[ \t\r\n]+" " " said "${said}")
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      string(APPEND failures "${file} with ${include} should pass: ${said}\n")
    endif()
  else()
    string(FIND "${said}" "${expected}" at)
    if(result EQUAL 0 OR at EQUAL -1)
      string(APPEND failures "${file} with ${include} should say \"${expected}\": ${said}\n")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
