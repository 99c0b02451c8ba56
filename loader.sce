// Loads the tulkvr6 toolbox into the running Scilab:
//     exec("/path/to/toolbox/loader.sce", -1);
// From an installed toolbox (cmake --install, or an ATOMS package) it loads
// the libraries installed beside it; from a checkout, the build in build/
// beside it (build it first: cmake -S . -B build && cmake --build build).
// The environment variable TULKVR6_BUILD_DIR names another build to load.
exec(get_absolute_file_path("loader.sce") + "etc/tulkvr6.start", -1);
