# Fails when a layer of the property library includes a layer above it:
# the constants include nothing (every layer reads them), the core no physics, the physics (the equations and the ranges
# of validity read from their constants) neither the core nor the entries,
# and the entries not the export table built over them.
# Run as: cmake -DSOURCE_DIR=<property_library/src> -P layers.cmake
set(physics solvers if97 transport releases ranges)
set(entries water gases)
# Within the physics: the solvers include none of it, the equations
# (if97, transport, releases) not the ranges table, which reads their
# constants and carries the names of the error texts.
set(rules
  "constants:core;${physics};${entries};exports"
  "core:${physics};${entries};exports"
  "solvers:if97;transport;releases;ranges;core;${entries};exports"
  "if97:ranges;core;${entries};exports"
  "transport:ranges;core;${entries};exports"
  "releases:ranges;core;${entries};exports"
  "ranges:core;${entries};exports"
  "water:exports"
  "gases:exports")

set(failures 0)
foreach(rule IN LISTS rules)
  string(REPLACE ":" ";" parts "${rule}")
  list(POP_FRONT parts folder)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
      foreach(above IN LISTS parts)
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
