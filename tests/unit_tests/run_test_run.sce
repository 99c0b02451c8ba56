// Runs the toolbox's tests with Scilab's own test_run on the toolbox root
// named by TULKVR6_SOURCE_DIR, as a toolbox user would, in the session's own
// mode (scilab-cli or full Scilab); exit status 1 when any test fails.
exec(get_absolute_file_path("run_test_run.sce") + "../../scripts/full_scilab_exit.sci", -1);
ok = test_run(getenv("TULKVR6_SOURCE_DIR"), [], "show_error");
tulkvr6_exit(bool2s(~ok));
