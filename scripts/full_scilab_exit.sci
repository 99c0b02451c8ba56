// tulkvr6_exit(status): ends a Scilab session with that exit status, after
// writing it to the file named by TULKVR6_EXIT_FILE when scripts/full-scilab.sh
// runs the session (full Scilab may hang in its shut-down; the file tells
// the runner that the script is done).
function tulkvr6_exit(status)
    exit_file = getenv("TULKVR6_EXIT_FILE", "");
    if exit_file <> "" then
        mputl(string(status), exit_file);
    end
    exit(status);
endfunction
