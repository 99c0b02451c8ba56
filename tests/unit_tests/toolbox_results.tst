// <-- CLI SHELL MODE -->
// <-- NO CHECK REF -->
//
// Results through the whole chain (Scilab, bridge, gateway, property
// library): IF97 verification values of regions 1, 2, 3 and 5 computed over
// matrices, the library's settings, and the library's errors as Scilab errors.
exec(getenv("TULKVR6_ROOT") + "/tests/unit_tests/if97_region_values.sci", -1);

// Each function once over all its verification points: element k of the
// result belongs to element k of the inputs.
values = if97_region_values();
functions = unique(values(:, 1));
for f = 1:size(functions, "*")
    rows = find(values(:, 1) == functions(f));
    inputs = strtod(values(rows, 2:3));
    expected = strtod(values(rows, 4));
    computed = evstr(functions(f) + "(inputs(:, 1), inputs(:, 2))");
    assert_checkequal(size(computed), size(expected));
    for k = 1:size(rows, "*")
        assert_checkalmostequal(computed(k), expected(k), strtod(values(rows(k), 5)));
    end
end

// A 2-by-2 matrix agrees element by element with scalar calls; a bare call
// gives ans.
p = [30 0.035; 800 300];
t = [26.85 26.85; 226.85 426.85];
h = kvrHPT(p, t);
for k = 1:4
    assert_checkequal(h(k), kvrHPT(p(k), t(k)));
end
kvrHPT(30, 26.85);
assert_checkalmostequal(ans, 115.331273, 4.34e-09);

// The other shapes at verification points of regions 1, 2 and 5: a third
// input, integer results (which reach the user as reals), and fifteen
// outputs in their order (cp first, then v, u, s, h, Cv, w, derivatives).
assert_checkalmostequal(kvrHPTX(30, 26.85, 0), 115.331273, 4.34e-09);
regions = kvrWATERSTATEAREA([30 0.035 5], [26.85 26.85 1226.85]);
assert_checkequal(regions, [1 2 5]);
assert_checkequal(typeof(regions), "constant");
[cp, v, u, s, h, cv, w, o8, o9, o10, o11, o12, o13, o14, o15] = kvrVUSHCVWDERPT1PT(30, 26.85);
assert_checkalmostequal([cp, v, u, s, h, w], ..
    [4.17301218, 0.00100215168, 112.324818, 0.392294792, 115.331273, 1507.73921], 5e-09);

// Settings: the defaults, a setter over a matrix, an integer setting fetched
// from an integer type, and the last-error code.
assert_checkequal(kvrGETKVRVERSION(), 6.5);
assert_checkequal(kvrGETABSOLUTEGASCONSTANT(), 8.314462618);
assert_checkequal([kvrGETCHECKRANGEMODE(), kvrGETTOLERANCEMODE(), kvrGETMAXITERATION(), kvrgGETCALCDISSMODE()], [1 0 100 0]);
assert_checkequal([kvrGETTOLERANCE(), kvrGETDELTATS(), kvrGETDELTAPRESSURE()], [1e-10 1e-3 1e-5]);
assert_checkequal(kvrSETMAXITERATION([50 60 70; 80 90 110]), [50 60 70; 80 90 110]);
assert_checkequal(kvrGETMAXITERATION(), 110);
assert_checkequal(kvrSETMAXITERATION(int16(100)), 100);
assert_checkequal(kvrSETTOLERANCE(1e-9), 1e-9);
assert_checkequal(kvrSETTOLERANCE(1e-10), 1e-10);
kvrSETLASTERROR(5);
assert_checkequal(kvrGETLASTERROR(), 5);

// A library error is error 999 with the library's text, and the call gives
// no result, not even for the elements computed before the failing one.
h = 1;
try
    h = kvrHPT([30 2000], [26.85 26.85]);
    error("kvrHPT accepted p = 2000 bar");
catch
    [message, code] = lasterror();
    assert_checkequal(code, 999);
    assert_checkequal(part(message, 1:19), "Kelvara 6.5 error: ");
    assert_checktrue(length(message) > 19);
end
assert_checkequal(h, 1);
assert_checktrue(kvrGETLASTERROR() <> 0);
assert_checkalmostequal(kvrHPT(30, 26.85), 115.331273, 4.34e-09);
assert_checkequal(kvrGETLASTERROR(), 0);
