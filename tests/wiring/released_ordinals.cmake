# Fails when a function of tests/data/released-ordinals.csv is missing from
# the catalog or has another ordinal there: a property library or a gateway
# built apart binds these ordinals, so one that moves would call another
# function. New functions add rows to the catalog only.
# Run as: cmake -DCATALOG=<catalog/functions.csv> -DRELEASED=<released-ordinals.csv> -P released_ordinals.cmake
file(STRINGS ${CATALOG} catalog_rows)
list(POP_FRONT catalog_rows)
foreach(row IN LISTS catalog_rows)
  if(row MATCHES "^([A-Za-z0-9]+),([0-9]*),")
    set(ordinal_of_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  endif()
endforeach()

file(STRINGS ${RELEASED} released_rows)
list(POP_FRONT released_rows)
set(failures 0)
foreach(row IN LISTS released_rows)
  if(NOT row MATCHES "^([A-Za-z0-9]+),([0-9]+)$")
    message(FATAL_ERROR "${RELEASED}: malformed row '${row}'")
  endif()
  set(name ${CMAKE_MATCH_1})
  set(ordinal ${CMAKE_MATCH_2})
  if(NOT DEFINED ordinal_of_${name})
    message(SEND_ERROR "${name} (ordinal ${ordinal}) is missing from the catalog")
    math(EXPR failures "${failures} + 1")
  elseif(NOT ordinal_of_${name} STREQUAL ordinal)
    message(SEND_ERROR "${name} has ordinal ${ordinal_of_${name}} in the catalog, ${ordinal} when released")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures EQUAL 0)
  message(STATUS "every released function keeps its ordinal")
endif()
