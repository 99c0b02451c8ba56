// The gateway inside the toolbox's module reaches the bridge's sci_gateway
// and Scilab's own Scierror. With the wrong sci_gateway no wrapper would run
// (the getter would give no version); with the wrong Scierror the wrapper's
// error would never reach Scilab and the call would end without an error or
// with the bridge's "no value" complaint instead of the wrapper's message.
assert_checkequal(kvrGETKVRVERSION(), 6.5);
try
    kvrTPH(ones(2, 2), ones(2, 3));
    error("kvrTPH accepted matrices of different dimensions");
catch
    [message, code] = lasterror();
    assert_checkequal(code, 999);
    assert_checkequal(message, "kvrTPH: argument h: dimension of this argument matrix doesn''t equal to previous one.");
end
