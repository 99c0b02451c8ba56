// <-- CLI SHELL MODE -->
// <-- NO CHECK REF -->
//
// The states from (p, h) and (h, s), the two-phase region, a two-output
// inverse and an expansion, through the whole chain (Scilab, bridge,
// gateway, property library), at the forward-consistent values of the IF97
// verification tables and at states that the (p, t) functions make.

// (p, h): T in regions 1 and 2 (IF97 Tables 7 and 24, refined), and back.
t = kvrTPH([30 800 0.01], [500 1500 3000]);
assert_checkalmostequal(t, [118.6419913750482 337.9080090037507 261.2869766131456], 1e-9);
assert_checkalmostequal(kvrHPT([30 800 0.01], t), [500 1500 3000], 1e-10);

// (h, s): p in regions 1, 2 and 3 (SR2-01 Tables 3 and 9, SR4-04 Table 5).
p = kvrPHS([90 2800 1700], [0 6.5 3.8]);
assert_checkalmostequal(p, [919.3075822774672 13.710118001264293 255.5711904653145], 1e-9);

// Two-phase at 10 bar: x from h and the saturated phases at t_s(p).
ts = kvrTSP(10);
h = kvrHSTX([ts ts ts], [0.1 0.5 0.9]);
assert_checkalmostequal(kvrXPH([10 10 10], h), [0.1 0.5 0.9], 1e-9);
assert_checkalmostequal(kvrTPH(10, h(2)), ts, 1e-12);
assert_checkequal(kvrWATERSTATEAREAPH(10, h(2)), 4);

// A two-output inverse: the region, then t and x, of a two-phase (h, s).
s = kvrSSTX(ts, 0.5);
[region, t_hs, x_hs] = kvrTXSHS(h(2), s);
assert_checkequal(region, 4);
assert_checkalmostequal(t_hs, ts, 1e-9);
assert_checkalmostequal(x_hs, 0.5, 1e-8);
[region, p_hs, t_hs] = kvrPTHS(kvrHPT(50, 400), kvrSPT(50, 400));
assert_checkequal(region, 2);
assert_checkalmostequal([p_hs t_hs], [50 400], 1e-9);

// An expansion from 100 bar, 500 °C to 5 bar: eff = 1 keeps s, and at
// eff = 0.85 h1 = h0 - 0.85 (h0 - h1s).
s0 = kvrSPT(100, 500);
h0 = kvrHPT(100, 500);
h1s = kvrHEXPANSIONPTPEFF(100, 500, 5, 1);
assert_checkalmostequal(kvrSEXPANSIONPTPEFF(100, 500, 5, 1), s0, 1e-9);
assert_checkalmostequal(h1s, kvrHPS(5, s0), 1e-12);
assert_checkalmostequal(kvrHEXPANSIONPTPEFF(100, 500, 5, 0.85), h0 - 0.85 * (h0 - h1s), 1e-9);

// A pair outside every region is a library error.
assert_checkerror("kvrTPH(600, 5000)", [], 999);
assert_checkerror("kvrHEXPANSIONPTPEFF(100, 500, 5, 1.5)", [], 999);
