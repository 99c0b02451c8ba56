// Draws the T-s and the h-s (Mollier) charts of water and steam with the
// toolbox's chart functions, in two figures, and a Rankine cycle on them.
// Needs full Scilab (scilab-cli has no graphics) and the toolbox loaded
// (exec loader.sce).

function tulkvr6_show_water_charts()
    if getscilabmode() == "NWNI" then
        mprintf("The water charts need graphics: run this demonstration in full Scilab " + ..
                "(scilab, or scilab-adv-cli under a display); scripts/draw-diagrams.sh " + ..
                "writes them to PNG files without one.\n");
        return;
    end
    exec(get_absolute_file_path("water_diagrams.dem.sce") + "rankine_cycle.sci", -1);
    charts = ["T-s", "T-s chart of water and steam", "[1500 1100]"
              "h-s", "h-s (Mollier) chart of water and steam", "[1200 1500]"];
    for k = 1:size(charts, 1)
        f = scf(100000 + k);
        clf(f);
        f.figure_name = charts(k, 2);
        f.axes_size = evstr(charts(k, 3));
        tulkvr6_chart(charts(k, 1));
        tulkvr6_draw_rankine_cycle();
    end
endfunction

tulkvr6_show_water_charts();
clear tulkvr6_show_water_charts tulkvr6_draw_rankine_cycle;
