// Draws the T-s and the h-s (Mollier) diagrams of water and steam from the
// toolbox's own functions, in two figures. Needs full Scilab (scilab-cli has
// no graphics) and the toolbox loaded (exec loader.sce).

function tulkvr6_show_water_diagrams()
    if getscilabmode() == "NWNI" then
        mprintf("The water diagrams need graphics: run this demonstration in full Scilab " + ..
                "(scilab, or scilab-adv-cli under a display); scripts/draw-diagrams.sh " + ..
                "writes them to PNG files without one.\n");
        return;
    end
    exec(get_absolute_file_path("water_diagrams.dem.sce") + "water_diagrams.sci", -1);
    f = scf(100001);
    clf(f);
    f.figure_name = "T-s diagram of water and steam";
    tulkvr6_draw_ts_diagram();
    f = scf(100002);
    clf(f);
    f.figure_name = "h-s (Mollier) diagram of water and steam";
    tulkvr6_draw_hs_diagram();
endfunction

tulkvr6_show_water_diagrams();
clear tulkvr6_show_water_diagrams;
