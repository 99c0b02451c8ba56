// tulkvr6_draw_rankine_cycle(): a steam power cycle drawn on the chart in
// the current axes (tulkvr6_chart): the feed pump (isentropic) from
// saturated liquid at the condenser's 0.1 bar to 100 bar, the boiler to
// 500 °C, the turbine at an isentropic efficiency of 0.85 back to 0.1 bar,
// the condenser. Returns the cycle's thermal efficiency.

function eta = tulkvr6_draw_rankine_cycle()
    p_boiler = 100;
    t_live = 500;
    p_condenser = 0.1;
    efficiency = 0.85;
    t_1 = kvrTSP(p_condenser);
    s = kvrSSWT(t_1);
    h = kvrHSWT(t_1);
    t = t_1;
    s(2) = s(1);
    h(2) = kvrHPS(p_boiler, s(2));
    t(2) = kvrTPS(p_boiler, s(2));
    s(3) = kvrSPT(p_boiler, t_live);
    h(3) = kvrHPT(p_boiler, t_live);
    t(3) = t_live;
    s(4) = kvrSEXPANSIONPTPEFF(p_boiler, t_live, p_condenser, efficiency);
    h(4) = kvrHEXPANSIONPTPEFF(p_boiler, t_live, p_condenser, efficiency);
    t(4) = kvrTEXPANSIONPTPEFF(p_boiler, t_live, p_condenser, efficiency);
    eta = ((h(3) - h(4)) - (h(2) - h(1))) / (h(3) - h(2));

    a = gca();
    y = h;
    if a.user_data.kind == "T-s" then
        y = t;
    end
    tulkvr6_chart_process(s(1:2), y(1:2));
    tulkvr6_chart_isobar(p_boiler, s(2), s(3));
    tulkvr6_chart_process(s(3:4), y(3:4));
    tulkvr6_chart_isobar(p_condenser, s(4), s(1));
    tulkvr6_chart_states(s, y, ["1" "2" "3" "4"]);
    a.title.text = [a.title.text(1); ..
                    msprintf("Rankine cycle: 1-2 pump, 2-3 boiler at %g bar to %g °C, 3-4 turbine (efficiency %g), 4-1 condenser at %g bar; thermal efficiency %.3f", ..
                             p_boiler, t_live, efficiency, p_condenser, eta)];
endfunction
