// The T-s and h-s (Mollier) diagrams of water and steam, drawn from the
// toolbox's own functions: the saturation dome closed at the critical point,
// isobars (horizontal across the dome in T-s, straight in h-s), lines of
// constant steam quality, isotherms of superheated steam in h-s, and a
// turbine expansion line. Needs the toolbox loaded and full Scilab (graphics).

// The critical point, from the region-3 equation at the critical density
// and temperature.
function [t_c, s_c, h_c] = tulkvr6_critical_point()
    t_c = 373.946;
    s_c = kvrS3RT(322, t_c);
    h_c = kvrH3RT(322, t_c);
endfunction

// The saturation dome: saturated liquid up to the critical point, then
// saturated vapour back down, as one closed curve.
function [t, s, h] = tulkvr6_dome()
    [t_c, s_c, h_c] = tulkvr6_critical_point();
    t_line = [linspace(0.01, 370, 120), linspace(370, t_c - 1e-3, 40)(2:$)]';
    t = [t_line; t_c; t_line($:-1:1)];
    s = [kvrSSWT(t_line); s_c; kvrSSST(t_line($:-1:1))];
    h = [kvrHSWT(t_line); h_c; kvrHSST(t_line($:-1:1))];
endfunction

// An isobar from 0.01 °C to t_max: the liquid, the straight two-phase part at
// the saturation temperature (below the critical pressure), the vapour.
function [t, s, h] = tulkvr6_isobar(p, t_max)
    if p < 220.64 then
        t_s = kvrTSP(p);
        t_liquid = linspace(0.01, t_s - 1e-6, 60)';
        t_vapour = linspace(t_s + 1e-6, t_max, 80)';
        t = [t_liquid; t_s; t_s; t_vapour];
        s = [kvrSPT(p * ones(t_liquid), t_liquid); kvrSSWT(t_s); kvrSSST(t_s); ..
             kvrSPT(p * ones(t_vapour), t_vapour)];
        h = [kvrHPT(p * ones(t_liquid), t_liquid); kvrHSWT(t_s); kvrHSST(t_s); ..
             kvrHPT(p * ones(t_vapour), t_vapour)];
    else
        t = linspace(0.01, t_max, 160)';
        s = kvrSPT(p * ones(t), t);
        h = kvrHPT(p * ones(t), t);
    end
endfunction

// A turbine expansion at efficiency eff from (p0, t0) to p1, as a straight
// line from inlet to outlet, with the isentropic outlet (efficiency 1).
function [s, h, s_isentropic, h_isentropic] = tulkvr6_expansion(p0, t0, p1, eff)
    s = [kvrSPT(p0, t0); kvrSEXPANSIONPTPEFF(p0, t0, p1, eff)];
    h = [kvrHPT(p0, t0); kvrHEXPANSIONPTPEFF(p0, t0, p1, eff)];
    s_isentropic = kvrSEXPANSIONPTPEFF(p0, t0, p1, 1);
    h_isentropic = kvrHEXPANSIONPTPEFF(p0, t0, p1, 1);
endfunction

function tulkvr6_label_axes(title_text, x_text, y_text)
    a = gca();
    a.title.text = title_text;
    a.x_label.text = x_text;
    a.y_label.text = y_text;
    a.title.font_size = 3;
    a.x_label.font_size = 2;
    a.y_label.font_size = 2;
    a.grid = [1 1] * color("gray");
endfunction

// The last curve drawn, for the legend.
function line = tulkvr6_last_curve(thickness)
    line = gce().children(1);
    line.thickness = thickness;
endfunction

// The isobars both diagrams show; the critical one is drawn unlabelled, as
// its label would sit on those of its neighbours.
function p = tulkvr6_isobar_pressures()
    p = [0.1 1 10 100 220.64 500];
endfunction

// The T-s diagram into the current figure.
function tulkvr6_draw_ts_diagram()
    [t, s] = tulkvr6_dome();
    plot(s, t, "k-");
    dome = tulkvr6_last_curve(2);
    for p = tulkvr6_isobar_pressures()
        [t_p, s_p] = tulkvr6_isobar(p, 800);
        plot(s_p, t_p, "b-");
        isobar = tulkvr6_last_curve(1);
        if p <> 220.64 then
            xstring(s_p($), t_p($), msprintf("%g bar", p));
        end
    end
    t_x = linspace(0.01, 373, 100)';
    for x = 0.2:0.2:0.8
        plot(kvrSSTX(t_x, x * ones(t_x)), t_x, "g--");
        quality = tulkvr6_last_curve(1);
    end
    [t_c, s_c] = tulkvr6_critical_point();
    plot(s_c, t_c, "ro");
    a = gca();
    a.data_bounds = [0 0; 10 850];
    tulkvr6_label_axes("T-s diagram of water and steam (IAPWS-IF97)", ..
                       "specific entropy s in kJ/(kg K)", "temperature t in °C");
    legend([dome isobar quality], ["saturation"; "isobars"; "x = 0.2, 0.4, 0.6, 0.8"], ..
           "in_upper_left");
endfunction

// The h-s (Mollier) diagram into the current figure.
function tulkvr6_draw_hs_diagram()
    [t, s, h] = tulkvr6_dome();
    plot(s, h, "k-");
    dome = tulkvr6_last_curve(2);
    for p = tulkvr6_isobar_pressures()
        [t_p, s_p, h_p] = tulkvr6_isobar(p, 800);
        plot(s_p, h_p, "b-");
        isobar = tulkvr6_last_curve(1);
        if p <> 220.64 then
            xstring(s_p($), h_p($), msprintf("%g bar", p));
        end
    end
    // Isotherms of superheated steam, from low pressure up to saturation
    // (or up to 500 bar above the critical temperature).
    for t_i = [200 300 400 500 600 700]
        p_max = 500;
        if t_i < 373.946 then
            p_max = kvrPST(t_i) * (1 - 1e-6);
        end
        p_i = logspace(-1, log10(p_max), 80)';
        plot(kvrSPT(p_i, t_i * ones(p_i)), kvrHPT(p_i, t_i * ones(p_i)), "m:");
        isotherm = tulkvr6_last_curve(1);
    end
    t_x = linspace(0.01, 373, 100)';
    for x = 0.2:0.2:0.8
        plot(kvrSSTX(t_x, x * ones(t_x)), kvrHSTX(t_x, x * ones(t_x)), "g--");
        quality = tulkvr6_last_curve(1);
    end
    [s_e, h_e, s_is, h_is] = tulkvr6_expansion(100, 500, 0.1, 0.85);
    plot(s_e, h_e, "r-");
    expansion = tulkvr6_last_curve(2);
    plot([s_e(1); s_is], [h_e(1); h_is], "r--");
    [t_c, s_c, h_c] = tulkvr6_critical_point();
    plot(s_c, h_c, "ro");
    a = gca();
    a.data_bounds = [0 0; 10 4200];
    tulkvr6_label_axes("h-s (Mollier) diagram of water and steam (IAPWS-IF97)", ..
                       "specific entropy s in kJ/(kg K)", "specific enthalpy h in kJ/kg");
    legend([dome isobar isotherm quality expansion], ..
           ["saturation"; "isobars"; "isotherms 200 to 700 °C"; "x = 0.2, 0.4, 0.6, 0.8"; ..
            "turbine 100 bar, 500 °C to 0.1 bar, efficiency 0.85"], "in_upper_left");
endfunction
