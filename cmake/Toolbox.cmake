# The Scilab toolbox around the libraries: its help jar (built when full
# Scilab is there to build it) and the tree that `cmake --install` lays out,
# which is also what an ATOMS package holds:
#   loader.sce DESCRIPTION LICENSE etc/ demos/ help/ jar/ tests/
#   lib/ (tulkvr6_scilab.so, libTULKVR6.so) share/tulkvr6/functions.txt
#   and functions_without_row.txt

# The help browser's jar. scilab-cli cannot build it (no Java); full Scilab
# starts only with a display, hence xvfb-run. Without them the plain build
# goes on without help in Scilab's browser; the pages stay readable in help/.
find_program(SCILAB_ADV_CLI_PROGRAM scilab-adv-cli)
find_program(XVFB_RUN_PROGRAM xvfb-run)
set(TULKVR6_HELP_JAR ${CMAKE_BINARY_DIR}/jar/scilab_en_US_help.jar)
if(SCILAB_ADV_CLI_PROGRAM AND XVFB_RUN_PROGRAM)
  file(GLOB_RECURSE tulkvr6_help_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/help/en_US/*)
  add_custom_command(
    OUTPUT ${TULKVR6_HELP_JAR}
    COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/build-help-jar.sh ${PROJECT_SOURCE_DIR}/help/en_US
            ${CMAKE_BINARY_DIR}/help_jar_work ${TULKVR6_HELP_JAR}
    DEPENDS ${tulkvr6_help_pages} ${PROJECT_SOURCE_DIR}/scripts/build-help-jar.sh
            ${PROJECT_SOURCE_DIR}/scripts/build-help-jar.sce
    COMMENT "Building the help jar with full Scilab"
    VERBATIM)
  add_custom_target(tulkvr6_help_jar ALL DEPENDS ${TULKVR6_HELP_JAR})
else()
  message(STATUS "Full Scilab (scilab-adv-cli) or xvfb-run not found: the help jar for "
                 "Scilab's help browser is not built; install scilab and xvfb to build it")
endif()

# The installed tree is a toolbox root: the libraries find each other and
# Scilab's through $ORIGIN and Scilab's own folder.
set_target_properties(tulkvr6_scilab PROPERTIES INSTALL_RPATH "\$ORIGIN:/usr/lib/scilab")
set_target_properties(TULKVR6 PROPERTIES INSTALL_RPATH "\$ORIGIN")
install(TARGETS tulkvr6_scilab TULKVR6 LIBRARY DESTINATION lib)
install(FILES ${CMAKE_BINARY_DIR}/share/tulkvr6/functions.txt
              ${CMAKE_BINARY_DIR}/share/tulkvr6/functions_without_row.txt DESTINATION share/tulkvr6)
install(FILES loader.sce DESCRIPTION LICENSE DESTINATION .)
install(DIRECTORY etc demos DESTINATION .)
install(DIRECTORY help/en_US DESTINATION help)
install(FILES ${TULKVR6_HELP_JAR} DESTINATION jar OPTIONAL)
install(DIRECTORY tests/unit_tests/ DESTINATION tests/unit_tests
        FILES_MATCHING PATTERN "*.tst" PATTERN "*.sci")
if(TULKVR6_BUILD_TESTS)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/packaging ${CMAKE_BINARY_DIR}/tests/packaging)
endif()
