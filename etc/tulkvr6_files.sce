// Where the built files of the toolbox at root are, for its start-up and
// shut-down. An installed toolbox (cmake --install, or an ATOMS package)
// holds them in its own tree, beside etc/; a checkout (the tree with the
// sources, CMakeLists.txt at its root) holds them in its build directory,
// build/ beside etc/. The environment variable TULKVR6_BUILD_DIR, when set
// and not empty, overrides both, so that tests can load a build from
// elsewhere. function_list names the functions of the gateway table, in its
// order; more_functions those without a row, which the bridge registers by
// name.
function [library, function_list, help_jar, installed, macros, more_functions] = tulkvr6_files(root)
    installed = ~isfile(root + "/CMakeLists.txt");
    build = root + "/build";
    if installed | isfile(root + "/lib/tulkvr6_scilab.so") then
        build = root;
    end
    if getenv("TULKVR6_BUILD_DIR", "") <> "" then
        build = getenv("TULKVR6_BUILD_DIR");
    end
    library = build + "/lib/tulkvr6_scilab.so";
    function_list = build + "/share/tulkvr6/functions.txt";
    help_jar = build + "/jar";
    macros = build + "/macros";
    more_functions = build + "/share/tulkvr6/functions_without_row.txt";
endfunction
