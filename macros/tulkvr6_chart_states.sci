// e = tulkvr6_chart_states(s, y [, names]): marks the states (s, y) on the
// chart in the current axes (tulkvr6_chart), each with its name beside it
// when names (a text per state) is given; y is t in °C on a T-s chart, h in
// kJ/kg on an h-s chart. Returns the polyline of the marks.

function e = tulkvr6_chart_states(s, y, names)
    rhs = argn(2);
    if rhs < 2 | rhs > 3 then
        error("tulkvr6_chart_states: 2 or 3 arguments expected: s, y and optionally names");
    end
    if rhs == 3 & (type(names) <> 10 | size(names, "*") <> size(s, "*")) then
        error("tulkvr6_chart_states: names must be a text per state");
    end
    // The process line through the states, drawn as marks only.
    e = tulkvr6_chart_process(s, y);
    e.line_mode = "off";
    e.mark_mode = "on";
    e.mark_style = 9;
    e.mark_size_unit = "point";
    e.mark_size = 7;
    e.mark_foreground = e.foreground;
    e.mark_background = color("white");
    if rhs < 3 then
        return;
    end
    // Each name a little to the right of and above its mark.
    a = gca();
    bounds = a.data_bounds;
    area = a.parent.axes_size .* a.axes_bounds(3:4);
    shift = 10 * (bounds(2, :) - bounds(1, :)) ./ (area .* [1 - a.margins(1) - a.margins(2), 1 - a.margins(3) - a.margins(4)]);
    for k = 1:size(s, "*")
        xstring(s(k) + shift(1), y(k) + shift(2), names(k));
        t = gce();
        t.font_size = 3;
        t.font_style = 8;
        t.font_foreground = e.foreground;
        t.clip_state = "clipgrf";
    end
endfunction
