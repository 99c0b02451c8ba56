// Runs one Scilab test file in a fresh session and tells ctest how it went:
// exit status 0 when the file ran to its end, 1 when anything in it raised
// an error (a failed assert_check* included). The environment names the
// file (TULKVR6_TEST_FILE) and the script that loads what it tests
// (TULKVR6_SETUP).
function tulkvr6_fail(stage)
    [message, code, line, func] = lasterror();
    mprintf("FAILED while %s: error %d at line %d of %s:\n%s\n", stage, code, line, func, message);
    exit(1);
endfunction

tulkvr6_test_file = getenv("TULKVR6_TEST_FILE", "");
if tulkvr6_test_file == "" then
    mprintf("FAILED: TULKVR6_TEST_FILE is not set\n");
    exit(1);
end
try
    exec(getenv("TULKVR6_SETUP"), -1);
catch
    tulkvr6_fail("loading");
end
try
    exec(tulkvr6_test_file, -1);
catch
    tulkvr6_fail("running " + tulkvr6_test_file);
end
mprintf("PASSED %s\n", tulkvr6_test_file);
exit(0);
