// Prints a small steam table as text (scilab-cli has no graphics): the
// saturation line at a few temperatures, with the viscosity and the thermal
// conductivity of both phases, then the specific enthalpy of superheated
// steam over a grid of pressures and temperatures. Needs the toolbox loaded
// (exec loader.sce).

function tulkvr6_print_steam_table()
    t = [20 50 100 150 200 250 300 350]';
    p_s = kvrPST(t);
    h_liquid = kvrHSWT(t);
    h_vapour = kvrHSST(t);
    s_liquid = kvrSSWT(t);
    s_vapour = kvrSSST(t);
    // Viscosity in µPa s, thermal conductivity in mW/(m K).
    eta_liquid = kvrDYNVISSWT(t) * 1e6;
    eta_vapour = kvrDYNVISSST(t) * 1e6;
    lambda_liquid = kvrTHERMCONDSWT(t) * 1e3;
    lambda_vapour = kvrTHERMCONDSST(t) * 1e3;

    mprintf("\nSaturated water ('') and saturated steam ('''')\n\n");
    mprintf("%8s %11s %10s %10s %10s %10s %8s %8s %9s %9s\n", "t", "p_s", "h''", "h''''", ..
            "s''", "s''''", "eta''", "eta''''", "lambda''", "lambda''''");
    mprintf("%8s %11s %10s %10s %10s %10s %8s %8s %9s %9s\n", "°C", "bar", "kJ/kg", "kJ/kg", ..
            "kJ/(kg K)", "kJ/(kg K)", "µPa s", "µPa s", "mW/(m K)", "mW/(m K)");
    mprintf("%8.1f %11.5f %10.2f %10.2f %10.4f %10.4f %8.2f %8.3f %9.2f %9.3f\n", ..
            [t p_s h_liquid h_vapour s_liquid s_vapour eta_liquid eta_vapour lambda_liquid ..
             lambda_vapour]);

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
