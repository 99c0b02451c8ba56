// In full Scilab: runs the install lines of the file TULKVR6_INSTALL_LINES
// (offline, for this user), then calls the toolbox and opens its help page
// from the installed package. Exit status 1 on any failure.
here = get_absolute_file_path("atoms_install_and_call.sce");
exec(here + "../../scripts/full_scilab_exit.sci", -1);
exec(here + "help_browser_page.sci", -1);
try
    exec(getenv("TULKVR6_INSTALL_LINES"), -1);
    installed = strsubst(atomsGetInstalledPath("tulkvr6"), "SCIHOME", SCIHOME);
    mprintf("installed in %s\n", installed);
    // Superheated steam at 10 bar and 200 °C (IF97 region 2).
    assert_checkalmostequal(kvrHPT(10, 200), 2828.2675, 1e-7);
    // The chart functions come with it, compiled.
    assert_checkequal(gsort(libraryinfo("tulkvr6lib"), "g", "i"), ..
                      ["tulkvr6_chart"; "tulkvr6_chart_isobar"; "tulkvr6_chart_process"; "tulkvr6_chart_states"]);
    help("kvrHPT");
    page = "jar:file:" + installed + "/jar/scilab_en_US_help.jar!/scilab_en_US_help/kvrHPT.html";
    assert_checkequal(tulkvr6_help_page(page, ""), page);
catch
    [message, code, line, func] = lasterror();
    mprintf("FAILED at line %d of %s: %s\n", line, func, message);
    tulkvr6_exit(1);
end
tulkvr6_exit(0);
