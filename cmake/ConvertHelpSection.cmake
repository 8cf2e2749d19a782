# cmake -DPROGRAM=greyport-cli -DOUTPUT=file -P ConvertHelpSection.cmake
#
# A help2man include file with the options of `greyport-cli convert`, which
# the tool's own --help only names, kept as the tool prints them.
execute_process(COMMAND ${PROGRAM} convert --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} convert --help failed: ${status}")
endif()
string(REPLACE "\\" "\\e" help "${help}")
file(WRITE ${OUTPUT} "[CONVERT OPTIONS]\n.nf\n${help}.fi\n")
