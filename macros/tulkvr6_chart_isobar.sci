// e = tulkvr6_chart_isobar(p, s_from, s_to): draws the process along the
// isobar p (bar) from entropy s_from to s_to (kJ/(kg K)) on the chart in the
// current axes (tulkvr6_chart): heating in a boiler, cooling in a
// condenser, straight across the two-phase region. Returns the polyline.

function e = tulkvr6_chart_isobar(p, s_from, s_to)
    if argn(2) <> 3 then
        error("tulkvr6_chart_isobar: 3 arguments expected: p, s_from and s_to");
    end
    for value = list(p, s_from, s_to)
        if type(value) <> 1 | ~isreal(value) | size(value, "*") <> 1 | isnan(value) | isinf(value) then
            error("tulkvr6_chart_isobar: p, s_from and s_to must be finite real scalars");
        end
    end
    a = gca();
    chart = a.user_data;
    if typeof(chart) <> "st" | ~isfield(chart, "kind") then
        error("tulkvr6_chart_isobar: the current axes hold no chart; draw one first with tulkvr6_chart");
    end
    s = linspace(s_from, s_to, 300)';
    // The ends of the two-phase part, where the isobar has a corner.
    if p < chart.critical.p then
        t_s = kvrTSP(p);
        corners = [kvrSSWT(t_s); kvrSSST(t_s)];
        corners = corners(corners > min(s_from, s_to) & corners < max(s_from, s_to));
        s = gsort([s; corners], "g", "i");
        if s_from > s_to then
            s = s($:-1:1);
        end
    end
    if chart.kind == "T-s" then
        y = kvrTPS(p * ones(s), s);
    else
        y = kvrHPS(p * ones(s), s);
    end
    e = tulkvr6_chart_process(s, y);
endfunction
