# Fails when a layer of the property library includes a layer above it:
# the core includes no physics, the physics (the equations and the ranges
# of validity read from their constants) neither the core nor the entries,
# and the entries not the export table built over them.
# Run as: cmake -DSOURCE_DIR=<property_library/src> -P layers.cmake
set(physics solvers if97 transport releases ranges)
set(entries water gases)
# Within the physics: the solvers include none of it, the equations
# (if97, transport, releases) not the ranges table, which reads their
# constants and carries the names of the error texts.
# The function catalog (catalog/functions.h, the toolbox's names and
# ordinals) is read by the export table alone.
set(failures 0)
# forbid(FOLDER ABOVE...): no file of FOLDER includes a header of ABOVE.
function(forbid folder)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
      foreach(above IN LISTS ARGN)
        if(line MATCHES "^#include \"${above}/")
          message(SEND_ERROR "${file}: ${line} (${folder}/ may not include ${above}/)")
          math(EXPR failures "${failures} + 1")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

forbid(core ${physics} ${entries} exports catalog)
forbid(solvers if97 transport releases ranges core ${entries} exports catalog)
forbid(if97 ranges core ${entries} exports catalog)
forbid(transport ranges core ${entries} exports catalog)
forbid(releases ranges core ${entries} exports catalog)
forbid(ranges core ${entries} exports catalog)
forbid(water exports catalog)
forbid(gases exports catalog)

if(failures EQUAL 0)
  message(STATUS "every layer includes only the layers below it")
endif()
