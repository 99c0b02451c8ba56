// <-- CLI SHELL MODE -->
// <-- NO CHECK REF -->
//
// The gateway inside the toolbox's module reaches the bridge's sci_gateway
// and Scilab's own Scierror. Scilab 6's sci_gateway would run the wrappers
// too, but the bridge refuses a call that did not pass its own, so the getter
// would fail; with any Scierror but Scilab's the wrapper's error would never
// reach Scilab, and the call would succeed or end with another message.
assert_checkequal(kvrGETKVRVERSION(), 6.5);
try
    kvrTPH(ones(2, 2), ones(2, 3));
    error("kvrTPH accepted matrices of different dimensions");
catch
    [message, code] = lasterror();
    assert_checkequal(code, 999);
    assert_checkequal(message, "kvrTPH: argument h: dimension of this argument matrix doesn''t equal to previous one.");
end
