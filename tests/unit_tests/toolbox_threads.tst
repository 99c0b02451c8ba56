// <-- CLI SHELL MODE -->
// <-- NO CHECK REF -->
//
// kvrTHREADS sets and reads how many threads compute a call's elements;
// results and errors of a large matrix are those of one thread. Run twice:
// without TULKVR6_THREADS, and with it, which sets the count at load.
root = getenv("TULKVR6_ROOT");
at_load = kvrTHREADS();
if getenv("TULKVR6_THREADS", "") <> "" then
    assert_checkequal(at_load, evstr(getenv("TULKVR6_THREADS")));
else
    assert_checktrue(at_load >= 1 & at_load == round(at_load));
end
assert_checkequal(kvrTHREADS(3), 3);
assert_checkequal(kvrTHREADS(), 3);

for bad = list(0, 1.5, -1, %nan, 1025, [2 3], "2", %t, 2 + %i)
    assert_checkerror("kvrTHREADS(bad)", ..
        "kvrTHREADS: Wrong value for input argument #1: a whole number from 1 to 1024 expected.");
    assert_checkequal(kvrTHREADS(), 3);
end
assert_checkerror("kvrTHREADS(1, 2)", "kvrTHREADS: Wrong number of input arguments: 0 to 1 expected.");
assert_checkerror("[a, b] = kvrTHREADS()", "kvrTHREADS: Wrong number of output arguments: 1 expected.");

// A mixed set over every region, with (h, s) states from it.
[t, p] = meshgrid(linspace(1, 800, 300), linspace(0.01, 1000, 300));
kvrTHREADS(1);
h1 = kvrHPT(p, t);
s1 = kvrSPT(p, t);
[r1, p_hs1, t_hs1] = kvrPTHS(h1(1:50, :), s1(1:50, :));
kvrTHREADS(4);
assert_checkequal(kvrHPT(p, t), h1);
[r, p_hs, t_hs] = kvrPTHS(h1(1:50, :), s1(1:50, :));
assert_checkequal(r, r1);
assert_checkequal(p_hs, p_hs1);
assert_checkequal(t_hs, t_hs1);

// The first failing element in storage order is the one reported, and its
// code is the last error afterwards, whatever the number of threads.
q = p;
q(250, 280) = -2;
q(100, 5) = -1;
for threads = [1 4]
    kvrTHREADS(threads);
    kept = 7;
    assert_checkerror("kept = kvrHPT(q, t)", "Kelvara 6.5 error: p = -1 bar is not positive");
    assert_checkequal(kept, 7);
    assert_checkequal(kvrGETLASTERROR(), 3);
end

// Matrices large enough that the bridge copies and converts them on the
// pool too: real, integer and text inputs, integer results, and the
// refusal of an inexact identifier or a text that names no gas, wherever
// the element is.
function message = error_of(expression)
    message = "";
    if execstr(expression, "errcatch") <> 0 then
        message = lasterror();
    end
endfunction
[t_big, p_big] = meshgrid(linspace(1, 800, 400), linspace(0.01, 1000, 400));
ids = matrix(modulo(0:159999, 19) + 1, 400, 400);
t_gas = 100 + 1400 * matrix(modulo(0:159999, 997) / 996, 400, 400);
gas_texts = ["AIR", "N2", "CO2=0.15;N2=0.75;O2=0.05;H2O=0.05", "mass;N2=0.7;O2=0.3"];
gases = matrix(gas_texts(modulo(0:159999, 4) + 1), 400, 400);
kvrTHREADS(1);
area1 = kvrWATERSTATEAREA(p_big, t_big);
cp_id1 = kvrgCPIDT(ids, t_gas);
cp_text1 = kvrgCPGST(gases, t_gas);
kvrTHREADS(4);
assert_checkequal(kvrWATERSTATEAREA(p_big, t_big), area1);
assert_checkequal(kvrgCPIDT(ids, t_gas), cp_id1);
assert_checkequal(kvrgCPIDT(int32(ids), t_gas), cp_id1);
assert_checkequal(kvrgCPGST(gases, t_gas), cp_text1);
for at = [1 80000 160000]
    bad_ids = ids;
    bad_ids(at) = 2.5;
    bad_texts = gases;
    bad_texts(at) = "N2=0.5;XENON=0.5";
    // A text that is not ASCII takes the bridge's other way.
    other_texts = gases;
    other_texts(at) = "N2=0.5;ÉTHANE=0.5";
    for threads = [1 4]
        kvrTHREADS(threads);
        assert_checkerror("kvrgCPIDT(bad_ids, t_gas)", ..
            "kvrgCPIDT: Wrong value for input argument #1: whole numbers from -2147483648 to 2147483647 expected.");
        assert_checkerror("kvrgCPGST(bad_texts, t_gas)", error_of("kvrgCPGST(bad_texts(at), t_gas(at))"));
        assert_checkerror("kvrgCPGST(other_texts, t_gas)", error_of("kvrgCPGST(other_texts(at), t_gas(at))"));
    end
end

// Unloading removes it, loading again brings it back.
exec(root + "/etc/tulkvr6.quit", -1);
assert_checkfalse(isdef("kvrTHREADS"));
exec(root + "/loader.sce", -1);
assert_checkequal(kvrTHREADS(4), 4);
