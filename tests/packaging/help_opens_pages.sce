// In full Scilab, through Scilab's own help functions, with the toolbox
// loaded from a build (TULKVR6_LOADER names its loader, TULKVR6_BUILD_DIR
// the build): `help kvrHPT` opens the function's page from the toolbox's
// jar, apropos finds the toolbox's pages, the unloader takes the toolbox off
// the help and demonstration lists, and loading again puts it back once,
// with help working. Exit status 1 on any failure.
here = get_absolute_file_path("help_opens_pages.sce");
exec(here + "../../scripts/full_scilab_exit.sci", -1);
exec(here + "help_browser_page.sci", -1);
try
    loader = getenv("TULKVR6_LOADER");
    exec(loader, -1);
    jar = "jar:file:" + getenv("TULKVR6_BUILD_DIR") + "/jar/scilab_en_US_help.jar!/scilab_en_US_help/";
    help("kvrHPT");
    page = tulkvr6_help_page(jar + "kvrHPT.html", "");
    assert_checkequal(page, jar + "kvrHPT.html");
    apropos("enthalpy");
    page = tulkvr6_help_page(jar, page);
    assert_checkequal(part(page, 1:length(jar)), jar);

    exec(fileparts(loader, "path") + "unloader.sce", -1);
    global %helps demolist
    assert_checkfalse(or(%helps(:, 2) == "tulkvr6"));
    assert_checkfalse(or(demolist(:, 1) == "tulkvr6"));
    assert_checkfalse(isdef("kvrHPT"));

    exec(loader, -1);
    assert_checkequal(size(find(%helps(:, 2) == "tulkvr6"), "*"), 1);
    assert_checkequal(size(find(demolist(:, 1) == "tulkvr6"), "*"), 1);
    help("kvrgCPGST");
    page = tulkvr6_help_page(jar + "kvrgCPGST.html", "");
    assert_checkequal(page, jar + "kvrgCPGST.html");
catch
    [message, code, line, func] = lasterror();
    mprintf("FAILED at line %d of %s: %s\n", line, func, message);
    tulkvr6_exit(1);
end
tulkvr6_exit(0);
