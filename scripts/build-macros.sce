// Compiles the toolbox's Scilab functions in TULKVR6_MACROS_DIR (a copy of
// macros/, so that the compiled files stay out of the source tree) into the
// library tulkvr6lib that the start-up loads. Exit status 1 when a function
// does not compile: scilab-cli -quit would exit 0 after an error.
try
    folder = getenv("TULKVR6_MACROS_DIR");
    [compiled, functions, files, failed] = genlib("tulkvr6lib", folder, %t, %f);
    if ~compiled | failed <> [] then
        error(msprintf("genlib could not compile %s", strcat(failed, ", ")));
    end
    mprintf("tulkvr6lib: %s\n", strcat(gsort(functions, "g", "i")', " "));
catch
    mprintf("tulkvr6: the Scilab functions could not be built: %s\n", lasterror());
    exit(1);
end
exit(0);
