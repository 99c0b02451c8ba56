cmake_minimum_required(VERSION 3.25)
# Turns nasa7-gases.csv (CSV) into the C++ table that the library compiles
# (OUTPUT): one row per species, in the file's order, with its element
# counts, molar mass, temperature limits and both coefficient sets. The
# library reads no file at run time; the CSV stays the one statement of the
# data.
file(READ ${CSV} text)
# Lines as list elements; the composition's own ';' must not split them.
string(REPLACE ";" "|" text "${text}")
string(REPLACE "\r" "" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
list(POP_FRONT lines header)
if(NOT header MATCHES "^species,composition,molar_mass,t_low,t_mid,t_high,low_a1,")
  message(FATAL_ERROR "${CSV}: unexpected header '${header}'")
endif()

set(rows "")
set(count 0)
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  string(REPLACE "," ";" fields "${line}")
  list(LENGTH fields field_count)
  if(NOT field_count EQUAL 21)
    message(FATAL_ERROR "${CSV}: ${field_count} fields, not 21, in '${line}'")
  endif()
  list(GET fields 0 name)
  list(GET fields 1 composition)
  list(SUBLIST fields 2 4 numbers)
  # A mixture's properties come from its components' coefficients weighted
  # by mole fraction (src/gas_physics/mixture.h), which holds only while every
  # species switches between its two sets at one temperature.
  list(GET fields 4 t_mid)
  if(NOT DEFINED common_t_mid)
    set(common_t_mid ${t_mid})
  elseif(NOT t_mid EQUAL common_t_mid)
    message(FATAL_ERROR "${CSV}: ${name} switches its coefficients at ${t_mid} K, not at "
                        "${common_t_mid} K as the species before it; mixtures need one switch")
  endif()
  list(SUBLIST fields 6 7 low)
  list(SUBLIST fields 13 7 high)
  set(elements "")
  string(REPLACE "|" ";" parts "${composition}")
  list(LENGTH parts element_count)
  if(element_count GREATER 3)
    message(FATAL_ERROR "${CSV}: ${name} has more than the 3 elements a row holds")
  endif()
  foreach(part IN LISTS parts)
    string(REPLACE ":" ";" pair "${part}")
    list(GET pair 0 element)
    list(GET pair 1 atoms)
    string(APPEND elements "{\"${element}\", ${atoms}}, ")
  endforeach()
  while(element_count LESS 3)
    string(APPEND elements "{nullptr, 0}, ")
    math(EXPR element_count "${element_count} + 1")
  endwhile()
  list(JOIN numbers ", " numbers)
  list(JOIN low ", " low)
  list(JOIN high ", " high)
  string(APPEND rows "    {\"${name}\", {{${elements}}}, ${numbers},\n     {${low}},\n     {${high}}},\n")
  math(EXPR count "${count} + 1")
endforeach()

file(WRITE ${OUTPUT}.new
"// Written by property_library/data/nasa7_table.cmake from nasa7-gases.csv;
// do not edit. Rows: name, element counts, molar mass (kg/kmol), t_low,
// t_mid, t_high (K), a1..a7 below t_mid, a1..a7 above.
#pragma once

#include \"gas_physics/gas_species.h\"

namespace tulkvr6::gases {

inline constexpr Species kSpeciesTable[${count}] = {
${rows}};

}  // namespace tulkvr6::gases
")
# Only a changed table recompiles what includes it.
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
