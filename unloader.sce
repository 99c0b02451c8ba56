// Unloads the tulkvr6 toolbox from the running Scilab, after which
// loader.sce loads it again:
//     exec("/path/to/toolbox/unloader.sce", -1);
exec(get_absolute_file_path("unloader.sce") + "etc/tulkvr6.quit", -1);
