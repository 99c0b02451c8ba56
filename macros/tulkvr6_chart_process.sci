// e = tulkvr6_chart_process(s, y): draws a process line through the states
// (s, y) on the chart in the current axes (tulkvr6_chart), in their order;
// y is t in °C on a T-s chart, h in kJ/kg on an h-s chart. Returns the
// polyline, whose colour and thickness the caller may change.

function e = tulkvr6_chart_process(s, y)
    if argn(2) <> 2 then
        error("tulkvr6_chart_process: 2 arguments expected: s and y");
    end
    check_states("tulkvr6_chart_process", s, y);
    a = gca();
    xpoly(s(:), y(:));
    e = gce();
    e.foreground = color(220, 0, 0);
    e.thickness = 3;
    e.clip_state = "clipgrf";
endfunction

function check_states(caller, s, y)
    if type(s) <> 1 | type(y) <> 1 | ~isreal(s) | ~isreal(y) | size(s, "*") <> size(y, "*") | size(s, "*") < 1 then
        error(msprintf("%s: s and y must be real vectors of one length", caller));
    end
    if or(isnan(s) | isinf(s) | isnan(y) | isinf(y)) then
        error(msprintf("%s: s and y must be finite", caller));
    end
endfunction
