# The toolbox's Scilab functions (macros/*.sci: the charts), compiled by
# Scilab's genlib into the library tulkvr6lib that etc/tulkvr6.start loads.
# build/macros holds the sources with their .bin files and the library file
# lib, as an installed toolbox's macros/ does.
file(GLOB tulkvr6_macro_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/macros/*.sci)
set(TULKVR6_MACROS_DIR ${CMAKE_BINARY_DIR}/macros)
add_custom_command(
  OUTPUT ${TULKVR6_MACROS_DIR}/lib
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TULKVR6_MACROS_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TULKVR6_MACROS_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${tulkvr6_macro_sources} ${TULKVR6_MACROS_DIR}
  COMMAND ${CMAKE_COMMAND} -E env TULKVR6_MACROS_DIR=${TULKVR6_MACROS_DIR}
          ${SCILAB_CLI_PROGRAM} -nwni -nb -noatomsautoload -quit
          -f ${PROJECT_SOURCE_DIR}/scripts/build-macros.sce
  DEPENDS ${tulkvr6_macro_sources} ${PROJECT_SOURCE_DIR}/scripts/build-macros.sce
  COMMENT "Compiling the toolbox's Scilab functions with genlib"
  VERBATIM)
add_custom_target(tulkvr6_macros ALL DEPENDS ${TULKVR6_MACROS_DIR}/lib)
install(DIRECTORY ${TULKVR6_MACROS_DIR}/ DESTINATION macros)
