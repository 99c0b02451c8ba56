// Builds the toolbox's help jar in full Scilab: tbx_build_help reads the
// pages of TULKVR6_HELP_DIR (a copy of help/en_US, so that the files it
// writes beside the pages stay out of the source tree) and writes the jar two
// levels up, in jar/. Exit status 0 when the jar was written.
exec(get_absolute_file_path("build-help-jar.sce") + "full_scilab_exit.sci", -1);
help_dir = getenv("TULKVR6_HELP_DIR", "");
try
    tbx_build_help("tulkvr6", help_dir);
catch
    [message] = lasterror();
    mprintf("tulkvr6: the help jar could not be built: %s\n", message);
    tulkvr6_exit(1);
end
tulkvr6_exit(0);
