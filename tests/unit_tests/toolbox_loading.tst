// The loader registers every function of the build's function list;
// loading again leaves the toolbox working; the quit script removes every
// function and unloads the module, after which the toolbox loads anew.
exec(getenv("TULKVR6_TEST_DIR") + "/toolbox_families.sci", -1);
names = mgetl(getenv("TULKVR6_BUILD_DIR") + "/share/tulkvr6/functions.txt");
assert_checkequal(size(names, "*"), 368);
families = toolbox_families();
expected = [];
for f = 1:size(families)
    expected = [expected; families(f).names];
end
assert_checkequal(gsort(names, "g", "i"), gsort(expected, "g", "i"));
for k = 1:size(names, "*")
    assert_checkequal(typeof(evstr(names(k))), "fptr");
end

exec(getenv("TULKVR6_SOURCE_DIR") + "/loader.sce", -1);
assert_checkequal(kvrGETKVRVERSION(), 6.5);

exec(getenv("TULKVR6_SOURCE_DIR") + "/etc/tulkvr6.quit", -1);
for k = 1:size(names, "*")
    assert_checkfalse(isdef(names(k)));
end
assert_checkequal(link(), []);
exec(getenv("TULKVR6_SOURCE_DIR") + "/loader.sce", -1);
assert_checkequal(kvrGETKVRVERSION(), 6.5);
