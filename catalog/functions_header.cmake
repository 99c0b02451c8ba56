cmake_minimum_required(VERSION 3.25)
# Turns functions.csv (CSV) into the header that the property library's
# export table, the gateway's member tables and the tests expand (OUTPUT):
# one list of every row in the file's order, and one list per family in the
# same order. The CSV stays the one statement of the toolbox's functions.
file(READ ${CSV} text)
string(REPLACE "\r" "" text "${text}")
if(text MATCHES "[;\\\\\"]")
  message(FATAL_ERROR "${CSV}: no field may hold ';', '\\' or '\"'")
endif()
string(REPLACE "\n" ";" lines "${text}")
list(POP_FRONT lines header)
if(NOT header STREQUAL
   "name,ordinal,family,form,inputs,outputs,property,qualifier,arguments,given,range")
  message(FATAL_ERROR "${CSV}: unexpected header '${header}'")
endif()

# "a b c" -> ("a", "b", "c"); "" -> ()
function(quoted_list names out)
  string(STRIP "${names}" names)
  if(names STREQUAL "")
    set(${out} "()" PARENT_SCOPE)
    return()
  endif()
  string(REGEX REPLACE " +" ";" names "${names}")
  list(TRANSFORM names REPLACE "^(.+)$" "\"\\1\"")
  list(JOIN names ", " names)
  set(${out} "(${names})" PARENT_SCOPE)
endfunction()

set(rows "")
set(rows_without_row "")
set(families "")
set(count 0)
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  # Keep empty fields: a trailing empty field must still count.
  string(REPLACE "," ";" fields "${line};")
  list(POP_BACK fields)
  list(LENGTH fields field_count)
  if(NOT field_count EQUAL 11)
    message(FATAL_ERROR "${CSV}: ${field_count} fields, not 11, in '${line}'")
  endif()
  list(GET fields 0 name)
  list(GET fields 1 ordinal)
  list(GET fields 2 family)
  list(GET fields 3 form)
  list(GET fields 4 inputs)
  list(GET fields 5 outputs)
  list(SUBLIST fields 6 4 codes)
  list(GET fields 10 range)
  if(NOT name MATCHES "^kvr[A-Za-z0-9]+$")
    message(FATAL_ERROR "${CSV}: '${name}' is not a toolbox function name (kvr, then letters and digits)")
  endif()
  # A function that calls no entry has no ordinal, family or form: it has no
  # row of the gateway table, and the bridge registers it by name.
  if(ordinal STREQUAL "" AND family STREQUAL "" AND form STREQUAL "")
    string(APPEND rows_without_row " \\\n  TULKVR6_FUNCTION_WITHOUT_ROW(${name})")
    continue()
  endif()
  if(NOT ordinal MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "${CSV}: ${name}: ordinal '${ordinal}' is not a positive whole number")
  endif()
  if(NOT family MATCHES "^[A-Z][A-Za-z]*$" OR NOT form MATCHES "^[dis]_[a-z0-9]+$")
    message(FATAL_ERROR "${CSV}: ${name}: family '${family}' or form '${form}' is malformed")
  endif()
  if(NOT inputs MATCHES "^[A-Za-z0-9_ ]*$" OR NOT outputs MATCHES "^[A-Za-z0-9_ ]*$")
    message(FATAL_ERROR "${CSV}: ${name}: names are letters, digits and '_', separated by spaces")
  endif()
  set(quoted_codes "")
  foreach(code IN LISTS codes)
    if(NOT code MATCHES "^[A-Z0-9]*$")
      message(FATAL_ERROR "${CSV}: ${name}: code '${code}' is not capitals and digits")
    endif()
    string(APPEND quoted_codes "\"${code}\", ")
  endforeach()
  if(NOT range MATCHES "^[a-z0-9_]*$")
    message(FATAL_ERROR "${CSV}: ${name}: range '${range}' is not a lower-case word")
  endif()
  quoted_list("${inputs}" inputs)
  quoted_list("${outputs}" outputs)
  string(APPEND rows
         " \\\n  TULKVR6_FUNCTION(${name}, ${ordinal}, ${form}, ${family}, ${inputs}, ${outputs}, ${quoted_codes}\"${range}\")")
  if(NOT family IN_LIST families)
    list(APPEND families ${family})
    set(members_${family} "")
  endif()
  string(APPEND members_${family}
         " \\\n  TULKVR6_MEMBER(${name}, ${ordinal}, ${family}, ${inputs}, ${outputs})")
  math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${CSV}: no rows")
endif()

set(family_lists "")
foreach(family IN LISTS families)
  string(APPEND family_lists "\n#define TULKVR6_CATALOG_${family}${members_${family}}\n")
endforeach()

file(WRITE ${OUTPUT}.tmp
"// Written by the build from catalog/functions.csv, the one list of the
// toolbox's functions: change the CSV, not this file.
#pragma once

// Every function, in the file's order:
//   TULKVR6_FUNCTION(name, ordinal, form, family, (input names), (names of outputs 2..K),
//                    property, qualifier, arguments, given, range)
// The last five are the codes and the range the help pages state (empty for
// the registry and the settings).
#define TULKVR6_CATALOG_FUNCTIONS${rows}

// The functions without a row of the gateway table (no ordinal):
//   TULKVR6_FUNCTION_WITHOUT_ROW(name)
#define TULKVR6_CATALOG_WITHOUT_ROW${rows_without_row}

// The functions of each gateway family, rows in the gateway's member shape:
//   TULKVR6_MEMBER(name, ordinal, family, (input names), (names of outputs 2..K))
${family_lists}")
# Rewritten only when it changes, so that an edit of the CSV that leaves
# the header as it was recompiles nothing.
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
