// <-- CLI SHELL MODE -->
// <-- NO CHECK REF -->
//
// Scilab's ulink() unloads every linked library while the toolbox's
// functions stay registered; a call afterwards still works instead of
// jumping into unmapped code, and loading again works too.
ulink();
assert_checkequal(link(), []);
assert_checkalmostequal(kvrHPT(10, 100), 419.9, 1e-3);
assert_checkequal(kvrGETKVRVERSION(), 6.5);
exec(getenv("TULKVR6_ROOT") + "/loader.sce", -1);
assert_checkalmostequal(kvrHPT(10, 100), 419.9, 1e-3);
