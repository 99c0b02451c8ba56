// <-- CLI SHELL MODE -->
// <-- NO CHECK REF -->
//
// Gases through the whole chain: a mixture made from a gas specification
// text, used by identifier over a matrix, named, deleted; the same gas by
// text; the predefined gases; and the library's refusals as Scilab errors.
// Expected values: the NASA polynomials evaluated independently
// (tools/reference_values/gas_reference_values.py).
kvrgDELETEGASES();
count = kvrgGASESCOUNT();
assert_checkequal(count, 19);

flue = kvrgNEWIDGS("N2=0.75; O2=0.05; CO2=0.1; H2O=0.1");
assert_checktrue(flue > 19);
assert_checkequal(kvrgGASESCOUNT(), 20);
t = [25 500; 1500 25];
cp = kvrgCPIDT(flue * ones(t), t);
assert_checkalmostequal(cp, [1.0545423203725202 1.1814966390038826; 1.3695840093909077 1.0545423203725202], 1e-12);
h = kvrgHIDT([flue flue], [500 1500]);
assert_checkalmostequal(h, [555.2161683554727 1846.2630642006964], 1e-12);
// The inverse gives t back.
assert_checkalmostequal(kvrgTIDH([flue flue], h), [500 1500], 1e-9);
// The same gas by its text, and the same text over a matrix.
assert_checkalmostequal(kvrgCPGST(["N2=0.75;O2=0.05;CO2=0.1;H2O=0.1" "n2=75; o2=5; co2=10; h2o=10"], [25 25]), ..
                        [1.0545423203725202 1.0545423203725202], 1e-12);
// Predefined gases by identifier and by name.
air = kvrgIDNAME("air");
assert_checkequal(air, 19);
assert_checkalmostequal(kvrgMMID(air), 28.966050800000005, 1e-14);
assert_checkalmostequal(kvrgCPGST("AIR", 20), 1.0044590851210218, 1e-12);

// Deleted: the identifier names nothing, and a call raises the library's error.
assert_checkequal(kvrgDELETEGASID(flue), 19);
try
    kvrgCPIDT(flue, 25);
    error("a deleted mixture answered");
catch
    assert_checkequal(kvrGETLASTERROR(), 5);
end
// A text that is no gas specification: error 4.
try
    kvrgCPGST("N2=0.5; XE=0.5", 25);
    error("a bad text answered");
catch
    assert_checkequal(kvrGETLASTERROR(), 4);
    assert_checktrue(strindex(lasterror(), "XE=0.5") <> []);
end
// Additions whose sum would not be finite: error 3, the mixture kept finite.
e = kvrgNEWIDGS("N2=1");
try
    kvrgADDGASM(e * ones(1, 60), ones(1, 60), 1e308 * ones(1, 60));
    error("an overflowing addition answered");
catch
    assert_checkequal(kvrGETLASTERROR(), 3);
    assert_checktrue(strindex(lasterror(), "exceed the largest finite number") <> []);
end
assert_checkalmostequal(kvrgMMID(e), 28.014, 1e-12);
assert_checkalmostequal(kvrgCPIDT(e, 25), kvrgCPIDT(1, 25), 1e-12);
kvrgDELETEGASES();
