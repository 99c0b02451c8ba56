// Loads the toolbox of TULKVR6_BUILD_DIR, whose jar/ folder is empty, in full
// Scilab, and opens the help browser on one of its functions' names: no
// help chapter may be registered for it. Exit status 1 on any failure.
here = get_absolute_file_path("help_without_jar.sce");
exec(here + "../../scripts/full_scilab_exit.sci", -1);
exec(here + "help_browser_page.sci", -1);
try
    exec(here + "../../loader.sce", -1);
    help("kvrHPT");
    page = tulkvr6_help_page("jar:", "");
    mprintf("the help browser shows %s\n", page);
    global %helps
    assert_checkfalse(or(%helps(:, 2) == "tulkvr6"));
catch
    [message, code, line, func] = lasterror();
    mprintf("FAILED at line %d of %s: %s\n", line, func, message);
    tulkvr6_exit(1);
end
tulkvr6_exit(0);
