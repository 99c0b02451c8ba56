// The bridge's host under a fake gateway: what reaches the gateway, what
// comes back to Scilab, and what is refused before the gateway sees it.

// Real matrices in and out, element by element; a bare call gives ans.
assert_checkequal(fakeADD([1 2; 3 4], [10 20; 30 40]), [11 22; 33 44]);
fakeADD(1, 2);
assert_checkequal(ans, 3);
assert_checkequal(size(fakeADD([], [])), [0 0]);

// Counts, with Scilab's messages and codes.
assert_checkerror("fakeADD(1)", "fakeADD: Wrong number of input arguments: 2 expected.", 77);
assert_checkerror("fakeADD(1, 2, 3)", "fakeADD: Wrong number of input arguments: 2 expected.", 77);
assert_checkerror("[a, b] = fakeADD(1, 2)", "fakeADD: Wrong number of output arguments: 1 expected.", 78);
// Named arguments count, but give no input.
assert_checkerror("fakeADD(1, 2, c=3)", "fakeADD: Wrong number of input arguments: 2 expected.", 77);
assert_checkerror("fakeADD(1, b=2)", "fakeADD: input argument #2 is missing.", 999);

// Anything but a real matrix is refused for "d", at the position it is in.
not_real = list(%i, %t, int8(1), uint64(1), "1", sparse(1), list(1), zeros(2, 2, 2), %s, {1});
for k = 1:size(not_real)
    x = not_real(k);
    assert_checkerror("fakeADD(x, 1)", "fakeADD: Wrong type for input argument #1: A real matrix expected.", 999);
    assert_checkerror("fakeADD(1, x)", "fakeADD: Wrong type for input argument #2: A real matrix expected.", 999);
end

// "i" takes real and every integer type, exactly; results come back real.
assert_checkequal(fakeNEXTID([2147483646 -2147483648 0]), [2147483647 -2147483647 1]);
integer_types = list(int8(-7), uint8(7), int16(-7), uint16(7), int32(-7), uint32(7), int64(-7), uint64(7));
for k = 1:size(integer_types)
    x = integer_types(k);
    assert_checkequal(fakeNEXTID([x x]), double([x x]) + 1);
end
assert_checkequal(typeof(fakeNEXTID(int16(5))), "constant");
not_exact = list(1.5, %nan, %inf, -%inf, 2147483648, -2147483649, 1e300, uint32(2147483648), ..
                 int64(-2147483649), uint64(2^40), [1 2.5]);
for k = 1:size(not_exact)
    x = not_exact(k);
    assert_checkerror("fakeNEXTID(x)", ..
        "fakeNEXTID: Wrong value for input argument #1: whole numbers from -2147483648 to 2147483647 expected.", 999);
end
not_integer = list("1", %t, %i, zeros(2, 2, 2), int8(zeros(2, 2, 2)), list(1));
for k = 1:size(not_integer)
    x = not_integer(k);
    assert_checkerror("fakeNEXTID(x)", "fakeNEXTID: Wrong type for input argument #1: A real or integer matrix expected.", 999);
end

// Texts reach the gateway as the UTF-8 bytes they are, whatever their length.
long_text = strcat(repmat("x", 1, 10000));
assert_checkequal(fakeTEXTLENGTH(["abc", "é€"; "", long_text]), [3 5; 0 10000]);
assert_checkequal(fakeTEXTLENGTH(strcat(repmat("€", 1, 10000))), 30000);
assert_checkequal(size(fakeTEXTLENGTH([])), [0 0]);
assert_checkerror("fakeTEXTLENGTH(1)", "fakeTEXTLENGTH: Wrong type for input argument #1: A string matrix expected.", 999);

// Matrices of several conversion chunks, converted on the pool: every
// element in its place, and an inexact one refused wherever it is.
big = matrix(0:199999, 400, 500) - 100000;
assert_checkequal(fakeADD(big, 2 * big), 3 * big);
assert_checkequal(fakeNEXTID(big), big + 1);
assert_checkequal(fakeNEXTID(int16(modulo(big, 30000))), modulo(big, 30000) + 1);
for at = [1 100000 200000]
    x = big;
    x(at) = 0.5;
    assert_checkerror("fakeNEXTID(x)", ..
        "fakeNEXTID: Wrong value for input argument #1: whole numbers from -2147483648 to 2147483647 expected.", 999);
    x = uint32(big + 100000);
    x(at) = uint32(2147483648);
    assert_checkerror("fakeNEXTID(x)", ..
        "fakeNEXTID: Wrong value for input argument #1: whole numbers from -2147483648 to 2147483647 expected.", 999);
end
words = ["", "a", "abc", "N2=0.79;O2=0.21"];
texts = matrix(words(modulo(0:199999, 4) + 1), 400, 500);
lengths = matrix([0 1 3 15](modulo(0:199999, 4) + 1), 400, 500);
assert_checkequal(fakeTEXTLENGTH(texts), lengths);
// A text that is not ASCII, anywhere, has its UTF-8 bytes counted.
for at = [1 100000 200000]
    x = texts;
    x(at) = "é€";
    expected = lengths;
    expected(at) = 5;
    assert_checkequal(fakeTEXTLENGTH(x), expected);
end

// Fifteen outputs arrive in the order the gateway mapped them.
[o1, o2, o3, o4, o5, o6, o7, o8, o9, o10, o11, o12, o13, o14, o15] = fakeFIFTEEN([1 2]);
assert_checkequal([o1; o2; o8; o15], [1 2; 2 4; 8 16; 15 30]);

// A wrapper error returns nothing: the variable keeps its old value.
y = 7;
assert_checkerror("y = fakeADD([1 %nan], [1 1])", "Kelvara 6.5 error: a is NaN", 999);
assert_checkequal(y, 7);

// The data stack has a fixed room: a call that needs more is refused whole.
assert_checkerror("y = fakeADD(zeros(2e7, 1), zeros(2e7, 1))", ..
    "fakeADD: input argument #2 (20000000-by-1) does not fit the toolbox''s data stack of 33554432 numbers for one call; split it into smaller matrices.", 999);
assert_checkerror("[y, o2, o3, o4, o5, o6, o7, o8, o9, o10, o11, o12, o13, o14, o15] = fakeFIFTEEN(zeros(2.2e6, 1))", ..
    "fakeFIFTEEN: output argument #15 (2200000-by-1) does not fit the toolbox''s data stack of 33554432 numbers for one call; split it into smaller matrices.", 999);
assert_checkequal(y, 7);
assert_checkequal(o15, [15 30]);
assert_checkequal(size(fakeADD(zeros(1e7, 1), ones(1e7, 1))), [1e7 1]);

// Faults of a gateway become errors, never a crash or a missing result.
assert_checkerror("fakeNORESULT()", "fakeNORESULT: the gateway returned no value for output argument #1.", 999);
assert_checkerror("fakeREENTER()", ..
    "fakeADD: a function of this toolbox is still running; it cannot be called again from within.", 999);
assert_checkequal(fakeADD(1, 1), 2);

// A name that the gateway does not know is refused when called.
ilib_verbose(0);
addinter(getenv("TULKVR6_FAKE_LIBRARY"), "tulkvr6_scilab_entry", "fakeMISSING");
assert_checkerror("fakeMISSING()", "fakeMISSING: not a function of this toolbox.", 999);
