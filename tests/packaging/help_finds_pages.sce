// In full Scilab with the toolbox loaded (TULKVR6_LOADER names its loader):
// the toolbox's help chapter is registered, and the help system resolves a
// function's name to its page, as `help kvrHPT` does, and no page for a name
// the toolbox lacks. Exit status 1 on any failure.
exec(get_absolute_file_path("help_finds_pages.sce") + "../../scripts/full_scilab_exit.sci", -1);
try
    exec(getenv("TULKVR6_LOADER"), -1);
    global %helps
    row = find(%helps(:, 2) == "tulkvr6");
    assert_checkequal(size(row, "*"), 1);
    jar = ls(%helps(row, 1) + "/*_help.jar");
    assert_checkequal(size(jar, "*"), 1);
    jimport java.net.URL;
    jimport javax.help.HelpSet;
    help_set = HelpSet.new([], URL.new("jar:file:" + jar + "!/scilab_en_US_help/jhelpset.hs"));
    pages = help_set.getCombinedMap();
    assert_checktrue(pages.isValidID("kvrHPT", help_set));
    assert_checktrue(pages.isValidID("kvrgCPGST", help_set));
    assert_checkfalse(pages.isValidID("kvrNOSUCHFUNCTION", help_set));
catch
    mprintf("FAILED: %s\n", lasterror());
    tulkvr6_exit(1);
end
tulkvr6_exit(0);
