# Fails when a folder of the property library includes a folder that it may
# not: each folder names the folders below it that it reads, and any other
# include of a folder of the library, or a folder that has no row here,
# fails. From the bottom up: the constants, which every layer may read; the
# solvers; the equations (if97, and the transport and other releases, which
# take IF97's constants; the gas physics); the ranges of validity made of the
# equations' constants, with the names of the error texts; the core (last
# error, settings, number texts), which knows no physics; the entries; and
# the export table over them. The physics includes neither the ranges table,
# nor the core, nor the entries.
# Run as: cmake -DSOURCE_DIR=<property_library/src> -P layers.cmake
cmake_minimum_required(VERSION 3.20)
# A row is the folder, a colon and the folders it may include, by spaces.
set(layers
  "constants:"
  "solvers:constants"
  "if97:constants solvers"
  "transport:constants solvers if97"
  "releases:constants solvers if97"
  "gas_physics:constants solvers"
  "ranges:constants if97 transport releases"
  "core:constants"
  "water:constants solvers if97 transport releases ranges core"
  "gases:constants solvers gas_physics ranges core"
  "exports:core water gases catalog"
  # The function catalog (catalog/functions.h, outside this folder: the
  # toolbox's names and ordinals), which the export table alone reads.
  "catalog:")

set(known "")
foreach(layer IN LISTS layers)
  string(REGEX REPLACE ":.*" "" folder "${layer}")
  list(APPEND known "${folder}")
endforeach()

set(failures 0)
file(GLOB folders LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY "${SOURCE_DIR}/${folder}" AND NOT folder IN_LIST known)
    message(NOTICE "${SOURCE_DIR}/${folder}: a folder without a layer in layers.cmake")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

foreach(layer IN LISTS layers)
  string(REGEX REPLACE ":.*" "" folder "${layer}")
  string(REGEX REPLACE "^[^:]*:" "" allowed "${layer}")
  separate_arguments(allowed)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      if(NOT line MATCHES "\"([^/\"]+)/")
        continue()
      endif()
      set(target "${CMAKE_MATCH_1}")
      if(target STREQUAL folder OR NOT target IN_LIST known OR target IN_LIST allowed)
        continue()
      endif()
      message(NOTICE "${file}: ${line} (${folder}/ may not include ${target}/)")
      math(EXPR failures "${failures} + 1")
    endforeach()
  endforeach()
endforeach()
# One line per fault above, unwrapped; the error only counts them.
if(failures EQUAL 0)
  message(STATUS "every folder includes only the folders below it")
else()
  message(FATAL_ERROR "${failures} includes or folders break the layers")
endif()
