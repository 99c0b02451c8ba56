// <-- CLI SHELL MODE -->
// <-- NO CHECK REF -->
//
// Hostile input never brings Scilab down: every function, given non-finite,
// huge or odd values of each of its input types, either answers with
// results of the inputs' dimensions or raises an error of code 999 (the
// library's error or the bridge's refusal).
test_dir = getenv("TULKVR6_ROOT") + "/tests/unit_tests";
exec(test_dir + "/toolbox_families.sci", -1);
exec(test_dir + "/toolbox_calls.sci", -1);

hostile = struct();
hostile.d = list(%nan, %inf, -%inf, 1e300, -1e300, 0, -0, 1e-320);
hostile.i = list(%nan, %inf, 1e300, 1.5, -2147483648, 2147483647, int64(2^40), 0);
long_text = strcat(repmat("N2=0.5;", 1, 1430));
hostile.S = list("", " ", "é€😀", long_text, "N2=" + string(%nan), "mass;", ";;;", "N2=-1", ascii(255));

function check_answer_or_error(call, n_out)
    try
        execstr(call);
    catch
        [message, code] = lasterror();
        if code <> 999 then
            error(msprintf("%s raised error %d: %s", call, code, message));
        end
        return
    end
    for j = 1:n_out
        assert_checkequal(evstr(msprintf("size(o%d)", j)), [1 1]);
    end
endfunction

families = toolbox_families();
for f = 1:size(families)
    family = families(f);
    letters = input_letters(family);
    n_in = size(letters, "*");
    for m = 1:size(family.names, "*")
        name = family.names(m);
        // One hostile input at a time, the others valid.
        for k = 1:n_in
            for j = 1:n_in
                execstr(msprintf("a%d = valid_input(letters(%d));", j, j));
            end
            values = hostile(letters(k));
            for v = 1:size(values)
                execstr(msprintf("a%d = values(v);", k));
                check_answer_or_error(call_text(name, n_in, family.outputs), family.outputs);
            end
        end
    end
end

// Ten million elements: computed, or stopped by the library at its first
// error, but never a crash; fifteen outputs of that size do not fit the
// bridge's data stack and are refused whole.
p = 30 * ones(1e7, 1);
check_answer_or_error("o1 = kvrVPT(p, p)", 0);
clear o1;
big = "[" + strcat("o" + string(1:15), ", ") + "] = kvrVUSHCVWDERPTPT(p, p)";
assert_checkerror(big, "kvrVUSHCVWDERPTPT: output argument #2 (10000000-by-1) does not fit the toolbox''s data stack of 33554432 numbers for one call; split it into smaller matrices.", 999);
clear p;

// Identifiers must be whole 32-bit numbers; integer types are welcome.
assert_checkerror("kvrgDELETEGASID(1.5)", ..
    "kvrgDELETEGASID: Wrong value for input argument #1: whole numbers from -2147483648 to 2147483647 expected.", 999);
assert_checkequal(typeof(kvrgGETCALCDISSMODE()), "constant");
check_answer_or_error("o1 = kvrgMMID(int8([1 2]))", 0);
