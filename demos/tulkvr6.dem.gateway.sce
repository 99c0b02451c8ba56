// The demonstrations of the tulkvr6 toolbox, as Scilab's demonstration
// browser lists them: one row per demonstration, its title and its script.
function subdemolist = demo_gateway()
    demopath = get_absolute_file_path("tulkvr6.dem.gateway.sce");
    subdemolist = ["Steam table: saturation line and superheated steam", "steam_table.dem.sce"
                   "T-s and h-s (Mollier) charts of water and steam, a Rankine cycle on them", "water_diagrams.dem.sce"
                   "Steam turbine: an expansion line", "turbine_expansion.dem.sce"
                   "Combustion gas: h and cp from 200 to 2000 °C", "combustion_gas.dem.sce"];
    subdemolist(:, 2) = demopath + subdemolist(:, 2);
endfunction

subdemolist = demo_gateway();
clear demo_gateway;
