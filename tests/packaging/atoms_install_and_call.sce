// Installs the package named by TULKVR6_PACKAGE offline for this user, loads
// it and calls it; exit status 1 on any failure.
try
    atomsSetConfig("offLine", "True");
    atomsInstall(getenv("TULKVR6_PACKAGE"), "user");
    atomsLoad("tulkvr6");
    // Superheated steam at 10 bar and 200 °C (IF97 region 2).
    assert_checkalmostequal(kvrHPT(10, 200), 2828.2675, 1e-7);
    // The chart functions come with it, compiled.
    assert_checkequal(gsort(libraryinfo("tulkvr6lib"), "g", "i"), ..
                      ["tulkvr6_chart"; "tulkvr6_chart_isobar"; "tulkvr6_chart_process"; "tulkvr6_chart_states"]);
    mprintf("installed %s and called kvrHPT\n", atomsGetInstalledPath("tulkvr6"));
catch
    mprintf("FAILED: %s\n", lasterror());
    exit(1);
end
exit(0);
