// Runs the example of every help page in a Scilab session with the toolbox
// loaded. An example may fail only because its function is not built yet
// (the library's code 7); any other failure (a wrong call, a value out of
// range, a Scilab error) means the page shows something that does not work.
function [failed, message] = run_example(code)
    kvrSETLASTERROR(0);
    failed = execstr(code, "errcatch") <> 0;
    message = "";
    if failed then
        message = lasterror();
    end
endfunction

try
    exec(getenv("TULKVR6_SOURCE_DIR") + "/loader.sce", -1);
    // The pages outside the chapters (the overview) and in each chapter.
    folder = getenv("TULKVR6_SOURCE_DIR") + "/help/en_US/";
    pages = findfiles(folder, "*.xml");
    for chapter = findfiles(folder, "[0-9][0-9]_*")'
        pages = [pages; chapter + "/" + findfiles(folder + chapter, "*.xml")];
    end
    pages = gsort(pages, "g", "i");
    failures = [];
    not_built = 0;
    for page = pages'
        doc = xmlRead(folder + page);
        listing = xmlXPath(doc, "//d:programlisting", ["d", "http://docbook.org/ns/docbook"]);
        code = listing(1).content;
        xmlDelete(doc);
        [failed, message] = run_example(code);
        if failed & kvrGETLASTERROR() == 7 then
            not_built = not_built + 1;
        elseif failed then
            failures($ + 1) = page + ": " + strcat(message, " ");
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
