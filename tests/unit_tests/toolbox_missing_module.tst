// <-- CLI SHELL MODE -->
// <-- NO CHECK REF -->
//
// A toolbox whose module is missing says how to get it: a checkout (with
// its CMakeLists.txt) how to build it, an installed tree how to install it
// again.
root = getenv("TULKVR6_ROOT");
build_dir = getenv("TULKVR6_BUILD_DIR", "");
setenv("TULKVR6_BUILD_DIR", "");
cases = ["checkout",  "build the toolbox first: cmake -S ";
         "installed", "this installed toolbox is incomplete: install it again, from its build with cmake --install <build> --prefix "];
for k = 1:size(cases, 1)
    tree = TMPDIR + "/tulkvr6_missing_module_" + cases(k, 1);
    mkdir(tree);
    copyfile(root + "/loader.sce", tree);
    copyfile(root + "/etc", tree + "/etc");
    if cases(k, 1) == "checkout" then
        mputl("", tree + "/CMakeLists.txt");
    end
    message = "";
    try
        exec(tree + "/loader.sce", -1);
    catch
        message = lasterror();
    end
    assert_checktrue(strindex(message, tree + "/") <> []);
    assert_checktrue(strindex(message, cases(k, 2)) <> []);
end
setenv("TULKVR6_BUILD_DIR", build_dir);
setenv("TULKVR6_ROOT", root);
