// Removes the toolbox installed by atoms_install_and_call.sce; exit status 1
// if it is still installed afterwards.
try
    atomsSetConfig("offLine", "True");
    atomsRemove("tulkvr6", "user");
    assert_checkfalse(atomsIsInstalled("tulkvr6"));
catch
    mprintf("FAILED: %s\n", lasterror());
    exit(1);
end
exit(0);
