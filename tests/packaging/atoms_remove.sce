// Removes the toolbox installed by atoms_install_and_call.sce; exit status 1
// if it is still installed afterwards or its folder is left.
try
    installed = strsubst(atomsGetInstalledPath("tulkvr6"), "SCIHOME", SCIHOME);
    atomsRemove("tulkvr6", "user");
    assert_checkfalse(atomsIsInstalled("tulkvr6"));
    assert_checkfalse(isdir(installed));
    mprintf("removed %s\n", installed);
catch
    mprintf("FAILED: %s\n", lasterror());
    exit(1);
end
exit(0);
