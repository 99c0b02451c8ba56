# Fails when a layer of the property library includes a layer above it:
# the constants include nothing (every layer reads them), the core no
# physics, the physics (the equations and the ranges of validity read from
# their constants) neither the core nor the entries, and the entries not
# the export table built over them.
# Run as: cmake -DSOURCE_DIR=<property_library/src> -P layers.cmake
set(physics solvers if97 transport releases gas_physics ranges)
set(entries water gases)
# For each folder, the folders it may not include. Within the physics: the
# solvers include none of it, the equations (if97, transport, releases,
# gas_physics) not the ranges table, which reads their constants and
# carries the names of the error texts.
# The function catalog (catalog/functions.h, the toolbox's names and
# ordinals) is read by the export table alone.
set(folders constants core solvers if97 transport releases gas_physics ranges water gases)
set(above_constants core ${physics} ${entries} exports catalog)
set(above_core ${physics} ${entries} exports catalog)
set(above_solvers if97 transport releases gas_physics ranges core ${entries} exports catalog)
set(above_if97 ranges core ${entries} exports catalog)
set(above_transport ranges core ${entries} exports catalog)
set(above_releases ranges core ${entries} exports catalog)
set(above_gas_physics ranges core ${entries} exports catalog)
set(above_ranges core ${entries} exports catalog)
set(above_water exports catalog)
set(above_gases exports catalog)

set(failures 0)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
      foreach(above IN LISTS above_${folder})
        if(line MATCHES "^#include \"${above}/")
          message(SEND_ERROR "${file}: ${line} (${folder}/ may not include ${above}/)")
          math(EXPR failures "${failures} + 1")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
if(failures EQUAL 0)
  message(STATUS "every layer includes only the layers below it")
endif()
