# The Scilab toolbox around the libraries: its help jar (built when full
# Scilab is there to build it) and the tree that `cmake --install` lays out,
# which is also what an ATOMS package holds:
#   loader.sce unloader.sce DESCRIPTION LICENSE etc/ demos/ help/ jar/ tests/
#   lib/ (tulkvr6_scilab.so, libTULKVR6.so) share/tulkvr6/functions.txt
#   and functions_without_row.txt, catalog.csv (for the tests)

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
  # Without Scilab's own documentation, `help` refuses every name.
  if(NOT EXISTS /usr/share/scilab/modules/helptools/jar/scilab_en_US_help.jar)
    message(STATUS "Scilab's documentation is not installed: `help` opens no page in Scilab, "
                   "the toolbox's included; install scilab-doc")
  endif()
else()
  message(STATUS "Full Scilab (scilab-adv-cli) or xvfb-run not found: the help jar for "
                 "Scilab's help browser is not built; install scilab, scilab-doc, xvfb and "
                 "xauth (bash scripts/install-dependencies.sh), then configure again")
endif()

# The installed tree is a toolbox root: the libraries find each other and
# Scilab's through $ORIGIN and Scilab's own folder.
set_target_properties(tulkvr6_scilab PROPERTIES INSTALL_RPATH "\$ORIGIN:${SCILAB_LIBRARY_DIR}")
set_target_properties(TULKVR6 PROPERTIES INSTALL_RPATH "\$ORIGIN")
install(TARGETS tulkvr6_scilab TULKVR6 LIBRARY DESTINATION lib)
install(FILES ${CMAKE_BINARY_DIR}/share/tulkvr6/functions.txt
              ${CMAKE_BINARY_DIR}/share/tulkvr6/functions_without_row.txt
              ${CMAKE_BINARY_DIR}/share/tulkvr6/catalog.csv DESTINATION share/tulkvr6)
install(FILES loader.sce unloader.sce DESCRIPTION LICENSE DESTINATION .)
install(DIRECTORY etc demos DESTINATION .)
install(DIRECTORY help/en_US DESTINATION help)
# Only a jar that is built: an empty jar/ would be registered as help.
if(TARGET tulkvr6_help_jar)
  install(FILES ${TULKVR6_HELP_JAR} DESTINATION jar)
endif()
install(DIRECTORY tests/unit_tests/ DESTINATION tests/unit_tests
        FILES_MATCHING PATTERN "*.tst" PATTERN "*.sci")
if(TULKVR6_BUILD_TESTS)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/packaging ${CMAKE_BINARY_DIR}/tests/packaging)
endif()
