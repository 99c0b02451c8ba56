// Draws the T-s and h-s (Mollier) charts of water with the toolbox's chart
// functions into invisible figures, blank and with a Rankine cycle on them,
// and exports them as PNG files into TULKVR6_DIAGRAM_DIR; full Scilab only.
// Exit status 1 on any failure.
exec(get_absolute_file_path("draw-diagrams.sce") + "full_scilab_exit.sci", -1);
try
    checkout = getenv("TULKVR6_CHECKOUT");
    folder = getenv("TULKVR6_DIAGRAM_DIR");
    exec(checkout + "/loader.sce", -1);
    exec(checkout + "/demos/rankine_cycle.sci", -1);
    // File, chart, figure size in pixels, with the cycle.
    charts = list(list("water-ts-chart.png", "T-s", [1500 1100], %f), ..
                  list("water-hs-chart.png", "h-s", [1200 1500], %f), ..
                  list("rankine-cycle-ts-chart.png", "T-s", [1500 1100], %t), ..
                  list("rankine-cycle-hs-chart.png", "h-s", [1200 1500], %t));
    for chart = charts
        // A visible figure under Xvfb needs an OpenGL profile it may not have.
        // Without menu, tool and info bars the canvas is the figure: on a
        // busy machine the bars may arrive after the size is set and take
        // their height from the canvas before it is exported.
        f = figure("visible", "off", "menubar_visible", "off", "toolbar_visible", "off", ..
                   "infobar_visible", "off", "axes_size", chart(3));
        tulkvr6_chart(chart(2));
        if chart(4) then
            tulkvr6_draw_rankine_cycle();
        end
        xs2png(f, folder + "/" + chart(1));
        delete(f);
        mprintf("%s\n", folder + "/" + chart(1));
    end
catch
    mprintf("%s\n", lasterror());
    tulkvr6_exit(1);
end
tulkvr6_exit(0);
