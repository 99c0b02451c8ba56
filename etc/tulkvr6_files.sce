// Where the built files of the toolbox at root are, for its start-up and
// shut-down. An
// installed toolbox (cmake --install, or an ATOMS package) holds them in its
// own tree, beside etc/; a checkout holds them in its build directory,
// build/ beside etc/. The environment variable TULKVR6_BUILD_DIR overrides
// both, so that tests can load a build from elsewhere.
// function_list names the functions of the gateway table, in its order;
// more_functions those without a row, which the bridge registers by name.
function [library, function_list, help_jar, more_functions] = tulkvr6_files(root)
    build = root + "/build";
    if isfile(root + "/lib/tulkvr6_scilab.so") then
        build = root;
    end
    build = getenv("TULKVR6_BUILD_DIR", build);
    library = build + "/lib/tulkvr6_scilab.so";
    function_list = build + "/share/tulkvr6/functions.txt";
    help_jar = build + "/jar";
    more_functions = build + "/share/tulkvr6/functions_without_row.txt";
endfunction
