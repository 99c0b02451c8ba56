// Prints a small steam-turbine expansion line as text: the inlet state,
// the isentropic outlet and the outlet at an isentropic efficiency of 0.85,
// from 100 bar, 500 °C to a few outlet pressures. Needs the toolbox loaded
// (exec loader.sce).

function tulkvr6_print_turbine_expansion()
    p_in = 100;
    t_in = 500;
    efficiency = 0.85;
    p_out = [20 5 1 0.1]';
    n = size(p_out, "*");
    p = p_in * ones(p_out);
    t = t_in * ones(p_out);

    mprintf("\nTurbine expansion from %g bar, %g °C\n\n", p_in, t_in);
    mprintf("%-22s %9s %9s %10s %10s %7s\n", "state", "p", "t", "h", "s", "x");
    mprintf("%-22s %9s %9s %10s %10s %7s\n", "", "bar", "°C", "kJ/kg", "kJ/(kg K)", "");
    mprintf("%-22s %9.3f %9.2f %10.2f %10.4f %7s\n", "inlet", p_in, t_in, ..
            kvrHPT(p_in, t_in), kvrSPT(p_in, t_in), "-");
    for k = 1:n
        for eff = [1 efficiency]
            e = eff * ones(p_out);
            name = "isentropic outlet";
            if eff < 1 then
                name = msprintf("outlet, eff = %.2f", eff);
            end
            mprintf("%-22s %9.3f %9.2f %10.2f %10.4f %7.4f\n", name, p_out(k), ..
                    kvrTEXPANSIONPTPEFF(p(k), t(k), p_out(k), e(k)), ..
                    kvrHEXPANSIONPTPEFF(p(k), t(k), p_out(k), e(k)), ..
                    kvrSEXPANSIONPTPEFF(p(k), t(k), p_out(k), e(k)), ..
                    kvrXEXPANSIONPTPEFF(p(k), t(k), p_out(k), e(k)));
        end
    end
    mprintf("\nx is 1 for superheated steam at the outlet.\n");
endfunction

tulkvr6_print_turbine_expansion();
clear tulkvr6_print_turbine_expansion;
