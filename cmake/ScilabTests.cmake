# tulkvr6_add_scilab_test(NAME FILE SETUP [ENVIRONMENT...]): FILE, a Scilab
# test script, becomes the ctest test scilab.NAME (label scilab), run by
# tests/unit_tests/run_tst.sce in a fresh scilab-cli session after SETUP has
# loaded what it tests. ATOMS modules are not loaded, so that an installed
# copy of the toolbox never stands in for the build under test.
set(TULKVR6_TST_RUNNER ${PROJECT_SOURCE_DIR}/tests/unit_tests/run_tst.sce)

function(tulkvr6_add_scilab_test name file setup)
  add_test(NAME scilab.${name}
           COMMAND ${SCILAB_CLI_PROGRAM} -nwni -nb -noatomsautoload -quit -f ${TULKVR6_TST_RUNNER})
  set_tests_properties(scilab.${name} PROPERTIES
    LABELS scilab
    TIMEOUT 300
    ENVIRONMENT "TULKVR6_TEST_FILE=${file};TULKVR6_SETUP=${setup};TULKVR6_BUILD_DIR=${CMAKE_BINARY_DIR};${ARGN}")
endfunction()
