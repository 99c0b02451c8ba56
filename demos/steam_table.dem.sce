// Prints a small steam table as text (scilab-cli has no graphics): the
// saturation line at a few temperatures, then the specific enthalpy of
// superheated steam over a grid of pressures and temperatures. Needs the
// toolbox loaded (exec loader.sce).

function tulkvr6_print_steam_table()
    t = [20 50 100 150 200 250 300 350]';
    p_s = kvrPST(t);
    h_liquid = kvrHSWT(t);
    h_vapour = kvrHSST(t);
    s_liquid = kvrSSWT(t);
    s_vapour = kvrSSST(t);

    mprintf("\nSaturated water ('') and saturated steam ('''')\n\n");
    mprintf("%8s %11s %10s %10s %10s %10s\n", "t", "p_s", "h''", "h''''", "s''", "s''''");
    mprintf("%8s %11s %10s %10s %10s %10s\n", "°C", "bar", "kJ/kg", "kJ/kg", "kJ/(kg K)", "kJ/(kg K)");
    mprintf("%8.1f %11.5f %10.2f %10.2f %10.4f %10.4f\n", ..
            [t p_s h_liquid h_vapour s_liquid s_vapour]);

    // Every state of the grid lies above the saturation temperature of its
    // pressure and below the boundary of region 3.
    p = [1 10 50 100 150]';
    t = [350 400 450 500 600];
    h = kvrHPT(p * ones(t), ones(p) * t);

    columns = size(t, "*");
    mprintf("\nSpecific enthalpy of superheated steam, kJ/kg\n\n");
    mprintf("%10s" + strcat(repmat("%10.0f", 1, columns)) + "\n", "p \ t °C", t);
    mprintf("%10s" + strcat(repmat("%10s", 1, columns)) + "\n", "bar", repmat("", 1, columns));
    mprintf("%10.0f" + strcat(repmat("%10.1f", 1, columns)) + "\n", [p h]);
endfunction

tulkvr6_print_steam_table();
clear tulkvr6_print_steam_table;
