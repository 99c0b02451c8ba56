// <-- CLI SHELL MODE -->
// <-- NO CHECK REF -->
//
// Transport properties through the whole chain: the thermal conductivity
// release's check values at (p, t) over a matrix, the viscosity against an
// independent IF97 implementation (python3-iapws 1.5), and a value beyond
// the viscosity release's range as a Scilab error.

// IAPWS 2011, industrial formulation: 20 and 50 MPa at 620 K, 0.3 MPa at
// 650 K, 50 MPa at 800 K.
p = [200 500; 3 500];
t = [346.85 346.85; 376.85 526.85];
lambda = kvrTHERMCONDPT(p, t);
assert_checkequal(size(lambda), [2 2]);
assert_checkalmostequal(lambda, [0.481485195 0.54503894; 0.0522311024 0.177709914], 3e-09);

// Liquid at 1 and 100 bar, steam at 10 bar.
mu = kvrDYNVISPT([1 10 100], [20 300 200]);
assert_checkalmostequal(mu, [1.001597262227e-3 2.020546854251e-5 1.367085886708e-4], 1e-11);
assert_checkequal(kvrGETLASTERROR(), 0);
// The viscosity at (rho, t) is the same function of the state's density.
assert_checkalmostequal(kvrDYNVISRT(kvrDPT(1, 20), 20), mu(1), 1e-14);

try
    kvrDYNVISPT(10, 950);
    error("kvrDYNVISPT accepted t = 950 C");
catch
    [message, code] = lasterror();
    assert_checkequal(code, 999);
    assert_checktrue(strindex(message, "viscosity release") <> []);
end
assert_checkequal(kvrGETLASTERROR(), 1);
