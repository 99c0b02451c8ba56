// Runs the toolbox's tests with Scilab's own test_run on the toolbox root
// named by TULKVR6_SOURCE_DIR, as a toolbox user would, in the session's own
// mode (scilab-cli or full Scilab); exit status 1 when any test fails.
ok = test_run(getenv("TULKVR6_SOURCE_DIR"), [], "show_error");
exit(bool2s(~ok));
