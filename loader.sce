// Loads the tulkvr6 toolbox from this checkout into the running Scilab:
//     exec("/path/to/checkout/loader.sce", -1);
// The toolbox must have been built first (cmake -S . -B build && cmake --build build).
// It is taken from build/ beside this file, or from the build directory
// named by the environment variable TULKVR6_BUILD_DIR.
exec(get_absolute_file_path("loader.sce") + "etc/tulkvr6.start", -1);
