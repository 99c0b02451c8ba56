// <-- CLI SHELL MODE -->
// <-- NO CHECK REF -->
//
// Every function of the toolbox, family by family: it is registered under
// its name and reaches its own wrapper (the count messages name it), counts
// and types are refused as Scilab does, each later input is compared with
// the first, and empty inputs give empty results.
test_dir = getenv("TULKVR6_ROOT") + "/tests/unit_tests";
exec(test_dir + "/toolbox_families.sci", -1);
exec(test_dir + "/toolbox_calls.sci", -1);

families = toolbox_families();
for f = 1:size(families)
    family = families(f);
    letters = input_letters(family);
    n_in = size(letters, "*");
    n_out = family.outputs;
    for m = 1:size(family.names, "*")
        name = family.names(m);
        assert_checkequal(typeof(evstr(name)), "fptr");

        for k = 1:n_in + 1
            execstr(msprintf("a%d = 1;", k));
        end
        assert_checkerror(call_text(name, n_in + 1, n_out), ..
            msprintf("%s: Wrong number of input arguments: %d expected.", name, n_in), 77);
        for k = 1:n_in
            execstr(msprintf("a%d = valid_input(letters(%d));", k, k));
        end
        wrong_outputs = n_out + 1;
        if n_out > 1 then
            wrong_outputs = [n_out - 1, wrong_outputs];
        end
        for outputs = wrong_outputs
            assert_checkerror(call_text(name, n_in, outputs), ..
                msprintf("%s: Wrong number of output arguments: %d expected.", name, n_out), 78);
        end

        // A refused type at each position in turn, the inputs before it valid.
        for k = 1:n_in
            execstr(msprintf("a%d = refused_input(letters(%d));", k, k));
            assert_checkerror(call_text(name, n_in, n_out), type_message(name, k, letters(k)), 999);
            execstr(msprintf("a%d = valid_input(letters(%d));", k, k));
        end

        // One later input of 1-by-2 against 1-by-1 ones: no expansion.
        for k = 2:n_in
            execstr(msprintf("a%d = [valid_input(letters(%d)), valid_input(letters(%d))];", k, k, k));
            assert_checkerror(call_text(name, n_in, n_out), ..
                dimension_message(name, family.dimension_names(m, k - 1)), 999);
            execstr(msprintf("a%d = valid_input(letters(%d));", k, k));
        end

        if n_in > 0 then
            for k = 1:n_in
                execstr(msprintf("a%d = [];", k));
            end
            execstr(call_text(name, n_in, n_out));
            for j = 1:n_out
                assert_checkequal(evstr(msprintf("size(o%d)", j)), [0 0]);
            end
        end
    end
end
