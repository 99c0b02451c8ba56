// Runs the example of every help page, the overview and the hand-written
// pages included, in one Scilab session with the toolbox loaded. A page fails
// when its example raises an error or leaves a number that is not finite: an
// example shows a newcomer values the functions compute. A function the
// property library has not built yet (its code 7) is counted, not failed.

// Runs one example in a scope of its own; the numbers it leaves there are
// checked. Only names starting with "page_" belong to this function.
function [page_failed, page_message, page_not_built] = run_example(page_code)
    page_not_built = %f;
    page_message = "";
    kvrSETLASTERROR(0);
    if execstr(page_code, "errcatch") <> 0 then
        page_failed = %t;
        page_not_built = kvrGETLASTERROR() == 7;
        page_message = strcat(lasterror(), " ");
        return
    end
    page_names = who("local");
    page_names = page_names(part(page_names, 1:5) <> "page_");
    page_left = 0;
    page_bad = [];
    for page_name = page_names'
        if exists(page_name, "l") then
            page_left = page_left + 1;
            page_value = evstr(page_name);
            if or(type(page_value) == [1 5]) & or(isnan(page_value) | isinf(page_value)) then
                page_bad($ + 1) = page_name;
            end
        end
    end
    page_failed = page_left == 0 | page_bad <> [];
    if page_left == 0 then
        page_message = "the example computes nothing";
    elseif page_bad <> [] then
        page_message = "not finite: " + strcat(page_bad, ", ");
    end
endfunction

// Every page of the folder and of its chapter folders, but those of the
// chapters named in skipped.
function pages = help_pages(folder, skipped)
    pages = [];
    for name = gsort(findfiles(folder), "g", "i")'
        if or(name == skipped) then
            continue
        elseif isdir(folder + name) then
            pages = [pages; name + "/" + gsort(findfiles(folder + name, "*.xml"), "g", "i")];
        elseif convstr(fileparts(name, "extension")) == ".xml" then
            pages = [pages; name];
        end
    end
endfunction

try
    exec(getenv("TULKVR6_SOURCE_DIR") + "/loader.sce", -1);
    folder = getenv("TULKVR6_SOURCE_DIR") + "/help/en_US/";
    // The chapters whose examples draw run in full Scilab elsewhere.
    pages = help_pages(folder, tokens(getenv("TULKVR6_HELP_CHAPTERS_DRAWING", ""), " "));
    expected = evstr(getenv("TULKVR6_HELP_PAGE_COUNT", "0"));
    if size(pages, "*") <> expected then
        error(msprintf("%d pages found in %s, %d expected", size(pages, "*"), folder, expected));
    end
    failures = [];
    not_built = 0;
    for page = pages'
        doc = xmlRead(folder + page);
        listing = xmlXPath(doc, "//d:programlisting", ["d", "http://docbook.org/ns/docbook"]);
        if size(listing, "*") == 0 then
            xmlDelete(doc);
            failures($ + 1) = page + ": no example";
            continue
        end
        code = listing(1).content;
        xmlDelete(doc);
        [failed, message, function_not_built] = run_example(code);
        if failed & function_not_built then
            not_built = not_built + 1;
        elseif failed then
            failures($ + 1) = page + ": " + message;
        end
    end
    mprintf("\n%d examples run, %d of functions not built yet, %d failed\n", ..
            size(pages, "*"), not_built, size(failures, "*"));
    if failures <> [] then
        mprintf("%s\n", failures);
        exit(1);
    end
catch
    mprintf("%s\n", lasterror());
    exit(1);
end
exit(0);
