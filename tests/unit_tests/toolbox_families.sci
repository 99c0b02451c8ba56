// The toolbox's functions by family, as the tests expect them, read from
// the catalog that the toolbox was built from (catalog/functions.csv, which
// the build copies beside the function list): the type letter of each input
// ("d" real, "i" integer, "S" text, from the calling form), the number of
// outputs, and for each member the names that its dimension messages give
// inputs 2 to N (no message ever names input 1).
function families = toolbox_families()
    root = getenv("TULKVR6_ROOT");
    exec(root + "/etc/tulkvr6_files.sce", -1);
    [library, function_list] = tulkvr6_files(root);
    rows = mgetl(fileparts(function_list, "path") + "catalog.csv");
    if part(rows(1), 1:40) <> "name,ordinal,family,form,inputs,outputs," then
        error("toolbox_families: unexpected catalog header " + rows(1));
    end
    rows = rows(2:$);
    rows = rows(rows <> "");

    families = list();
    family_names = [];
    for r = 1:size(rows, "*")
        fields = strsplit(rows(r), ",");
        if fields(2) == "" then
            continue  // no row of the gateway table: registered by name (kvrTHREADS)
        end
        name = fields(1);
        family = fields(3);
        form = fields(4);
        inputs = tokens(fields(5), " ");
        // result_arguments: d real, i integer, s text, v none, p one more
        // real output through an address, p14 fourteen of them.
        letters = "";
        outputs = 1;
        form_letters = part(form, 3:length(form));
        k = 1;
        while k <= length(form_letters)
            c = part(form_letters, k);
            if c == "p" then
                digits = "";
                while k < length(form_letters) & isdigit(part(form_letters, k + 1))
                    k = k + 1;
                    digits = digits + part(form_letters, k);
                end
                if digits == "" then
                    outputs = outputs + 1;
                else
                    outputs = outputs + evstr(digits);
                end
            elseif c == "s" then
                letters = letters + "S";
            elseif c <> "v" then
                letters = letters + c;
            end
            k = k + 1;
        end
        member = [name, matrix(inputs(2:$), 1, -1)];

        f = find(family_names == family);
        if f == [] then
            family_names = [family_names; family];
            f = size(family_names, "*");
            families(f) = struct("family", family, "inputs", letters, "outputs", outputs, ..
                                 "names", [], "dimension_names", []);
        end
        entry = families(f);
        entry.names = [entry.names; name];
        entry.dimension_names = [entry.dimension_names; member(2:$)];
        families(f) = entry;
    end
endfunction
