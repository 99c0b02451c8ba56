cmake_minimum_required(VERSION 3.25)
# Validates every XML page in FOLDER against Scilab's help schema SCHEMA.
file(GLOB pages ${FOLDER}/*.xml)
if(NOT pages)
  message(FATAL_ERROR "no help pages in ${FOLDER}")
endif()
execute_process(COMMAND ${XMLLINT} --noout --relaxng ${SCHEMA} ${pages}
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  string(REGEX REPLACE "[^\n]* validates\n" "" errors "${errors}")
  message(FATAL_ERROR "help pages not valid:\n${errors}")
endif()
