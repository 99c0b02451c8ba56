// Prints the properties of a combustion gas named by a gas specification
// text (the flue gas of natural gas burnt with 15 % excess air, by volume):
// its molar mass, and h and cp from 200 °C to 2000 °C at its frozen
// composition and in chemical equilibrium (CALCDISSMODE 1: CO, OH, NO, H2,
// O and H form above about 1200 °C and raise cp). Needs the toolbox loaded
// (exec loader.sce).

function tulkvr6_print_combustion_gas()
    flue = "N2=0.7145; O2=0.0241; CO2=0.0829; H2O=0.1700; AR=0.0085";
    t = (200:200:2000)';
    gas = repmat(flue, size(t, "*"), 1);
    h = kvrgHGST(gas, t);
    cp = kvrgCPGST(gas, t);
    mode = kvrgGETCALCDISSMODE();
    kvrgSETCALCDISSMODE(1);
    h_eq = kvrgHGST(gas, t);
    cp_eq = kvrgCPGST(gas, t);
    kvrgSETCALCDISSMODE(mode);

    mprintf("\nCombustion gas %s\n", flue);
    mprintf("molar mass %.4f kg/kmol, gas constant %.5f kJ/(kg K); h = 0 at 0 °C\n\n", ..
            kvrgMMGS(flue), kvrgGCGS(flue));
    mprintf("%8s %12s %12s %12s %12s\n", "", "frozen", "", "equilibrium", "");
    mprintf("%8s %12s %12s %12s %12s\n", "t", "h", "cp", "h", "cp");
    mprintf("%8s %12s %12s %12s %12s\n", "°C", "kJ/kg", "kJ/(kg K)", "kJ/kg", "kJ/(kg K)");
    mprintf("%8.0f %12.2f %12.5f %12.2f %12.5f\n", [t h cp h_eq cp_eq]);
endfunction

tulkvr6_print_combustion_gas();
clear tulkvr6_print_combustion_gas;
