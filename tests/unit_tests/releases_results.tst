// <-- CLI SHELL MODE -->
// <-- NO CHECK REF -->
//
// The IAPWS releases beside IF97 through the whole chain: the surface
// tension over a matrix at the values its release prints (to their printed
// digits), and its range of validity as a Scilab error.
t = [0.01 20; 100 300];
sigma = kvrSURFTENT(t);
assert_checkequal(size(sigma), [2 2]);
assert_checkalmostequal(sigma, [0.07565 0.07274; 0.05891 0.01436], 3.5e-4);
assert_checkequal(kvrGETLASTERROR(), 0);

// Above the critical point water has no surface: the call fails with the
// library's text and gives no result.
sigma = 1;
try
    sigma = kvrSURFTENT([100 380]);
    error("kvrSURFTENT accepted t = 380 degC");
catch
    [message, code] = lasterror();
    assert_checkequal(code, 999);
    assert_checktrue(strindex(message, "373.946") <> []);
end
assert_checkequal(sigma, 1);
assert_checkequal(kvrGETLASTERROR(), 1);

// pKw of liquid water at 25 degC and 1 bar, and the same from its density.
pkw = kvrPKWPT(1, 25);
assert_checkalmostequal(pkw, kvrPKWRT(kvrDPT(1, 25), 25), 1e-12);
assert_checktrue(abs(pkw - 14.0) < 0.05);
