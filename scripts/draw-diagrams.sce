// Draws the T-s and h-s diagrams of water into invisible figures and exports
// them as PNG files into TULKVR6_DIAGRAM_DIR; full Scilab only. Exit status
// 1 on any failure.
exec(get_absolute_file_path("draw-diagrams.sce") + "full_scilab_exit.sci", -1);
try
    checkout = getenv("TULKVR6_CHECKOUT");
    folder = getenv("TULKVR6_DIAGRAM_DIR");
    exec(checkout + "/loader.sce", -1);
    exec(checkout + "/demos/water_diagrams.sci", -1);
    diagrams = ["water-ts-diagram.png", "tulkvr6_draw_ts_diagram"
                "water-hs-diagram.png", "tulkvr6_draw_hs_diagram"];
    for k = 1:size(diagrams, 1)
        // A visible figure under Xvfb needs an OpenGL profile it may not have.
        f = figure("visible", "off");
        f.axes_size = [900 700];
        execstr(diagrams(k, 2) + "()");
        xs2png(f, folder + "/" + diagrams(k, 1));
        delete(f);
        mprintf("%s\n", folder + "/" + diagrams(k, 1));
    end
catch
    mprintf("%s\n", lasterror());
    tulkvr6_exit(1);
end
tulkvr6_exit(0);
