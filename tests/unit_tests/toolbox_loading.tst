// <-- CLI SHELL MODE -->
// <-- NO CHECK REF -->
//
// The loader registers every function of the build's function list;
// loading again leaves the toolbox working; the unloader removes every
// function and unloads the module, after which the toolbox loads anew.
root = getenv("TULKVR6_ROOT");
exec(root + "/tests/unit_tests/toolbox_families.sci", -1);
exec(root + "/etc/tulkvr6_files.sce", -1);
[library, function_list] = tulkvr6_files(root);
names = mgetl(function_list);
families = toolbox_families();
expected = [];
for f = 1:size(families)
    expected = [expected; families(f).names];
end
assert_checkequal(gsort(names, "g", "i"), gsort(expected, "g", "i"));
for k = 1:size(names, "*")
    assert_checkequal(typeof(evstr(names(k))), "fptr");
end

exec(root + "/loader.sce", -1);
assert_checkequal(kvrGETKVRVERSION(), 6.5);

exec(root + "/unloader.sce", -1);
for k = 1:size(names, "*")
    assert_checkfalse(isdef(names(k)));
end
assert_checkequal(link(), []);
exec(root + "/loader.sce", -1);
assert_checkequal(kvrGETKVRVERSION(), 6.5);
