// a = tulkvr6_chart(kind [, bounds]): draws a T-s or an h-s (Mollier)
// chart of water and steam into the current axes, from the toolbox's own
// functions, for reading values off and for drawing processes on
// (tulkvr6_chart_states, tulkvr6_chart_process, tulkvr6_chart_isobar).
// kind is "T-s" or "h-s"; bounds = [s_min s_max y_min y_max], y being t in
// °C or h in kJ/kg. Labels lie on their lines, inside the axes, and are
// turned along them for the current size of the figure: size it first.

function a = tulkvr6_chart(kind, bounds)
    rhs = argn(2);
    if rhs < 1 | rhs > 2 then
        error("tulkvr6_chart: 1 or 2 arguments expected: kind (""T-s"" or ""h-s"") and optionally bounds");
    end
    if type(kind) <> 10 | size(kind, "*") <> 1 | and(kind <> ["T-s" "h-s"]) then
        error("tulkvr6_chart: argument kind must be ""T-s"" or ""h-s""");
    end
    if rhs < 2 then
        bounds = default_bounds(kind);
    end
    if type(bounds) <> 1 | ~isreal(bounds) | size(bounds, "*") <> 4 | or(isnan(bounds) | isinf(bounds)) then
        error("tulkvr6_chart: argument bounds must be 4 finite reals [s_min s_max y_min y_max]");
    end
    bounds = matrix(bounds, 1, 4);
    if bounds(1) >= bounds(2) | bounds(3) >= bounds(4) then
        error(msprintf("tulkvr6_chart: bounds [%g %g %g %g]: each minimum must lie below its maximum", bounds));
    end

    a = gca();
    if a.children <> [] then
        delete(a.children);
    end
    // Room for the numbers, the axis titles and a title of two lines.
    area = a.parent.axes_size .* a.axes_bounds(3:4);
    a.margins = [85 25 75 65] ./ area([1 1 2 2]);
    a.data_bounds = [bounds(1) bounds(3); bounds(2) bounds(4)];
    a.tight_limits = "on";
    // Lines drawn on the chart later (the user's) leave its bounds alone.
    a.auto_scale = "off";
    a.box = "on";
    a.axes_visible = ["on" "on" "off"];
    a.background = color("white");
    a.parent.background = color("white");
    a.clip_state = "clipgrf";
    a.font_size = 3;
    grid_and_ticks(a, bounds);
    critical = critical_point();
    // What the process functions need to know about this chart.
    a.user_data = struct("kind", kind, "bounds", bounds, "critical", critical);

    scale = pixels_per_unit(a, bounds);
    ink = chart_colours();
    placed = [];
    // Isobars: liquid, two-phase (straight) and vapour, up to the highest
    // temperature the library has at that pressure.
    for p = isobar_pressures(kind)
        [s, y] = isobar(kind, p, critical);
        draw_line(s, y, ink.isobar, 1.2, 1);
        placed = label_line(s, y, msprintf("%g bar", p), "end", ink.isobar, bounds, scale, placed);
    end
    if kind == "h-s" then
        for t = 50:50:floor(top_temperature(min(isobar_pressures("h-s"))))
            [s, y] = isotherm(t, critical);
            draw_line(s, y, ink.isotherm, 1.2, 1);
            // Short of the right edge, where the low isobars have theirs.
            placed = label_line(s, y, msprintf("%g °C", t), 0.85, ink.isotherm, bounds, scale, placed);
        end
    else
        for h = 500:250:4000
            [s, y] = isenthalp(h);
            draw_line(s, y, ink.isenthalp, 1, 2);
            placed = label_line(s, y, msprintf("%g kJ/kg", h), "end", ink.isenthalp, bounds, scale, placed);
        end
    end
    for x = qualities_of(kind)
        [s, y] = quality_line(kind, x, critical);
        draw_line(s, y, ink.quality, 1, 1);
        placed = label_line(s, y, msprintf("x = %g", x), quality_label_at(kind), ink.quality, bounds, scale, placed);
    end
    [s, y] = saturation_dome(kind, critical);
    draw_line(s, y, ink.saturation, 2.5, 1);
    xpoly(critical.s, chart_y(kind, critical.t, critical.h));
    e = gce();
    e.line_mode = "off";
    e.mark_mode = "on";
    e.mark_style = 9;
    e.mark_size_unit = "point";
    e.mark_size = 5;
    e.mark_foreground = ink.saturation;
    e.mark_background = ink.saturation;

    select kind
    case "T-s" then
        title_text = "T-s chart of water and steam (IAPWS-IF97)";
        y_text = "temperature t in °C";
        key = "blue: isobars in bar;  violet, dashed: isenthalps;  green: vapour fraction x";
    else
        title_text = "h-s (Mollier) chart of water and steam (IAPWS-IF97)";
        y_text = "specific enthalpy h in kJ/kg";
        key = "blue: isobars in bar;  red: isotherms in °C;  green: vapour fraction x";
    end
    a.title.text = [title_text; key];
    a.title.font_size = 3.5;
    a.x_label.text = "specific entropy s in kJ/(kg K)";
    a.y_label.text = y_text;
    a.x_label.font_size = 3.5;
    a.y_label.font_size = 3.5;
endfunction

function bounds = default_bounds(kind)
    if kind == "T-s" then
        bounds = [0 10 0 800];
    else
        bounds = [5 9.5 1800 4000];
    end
endfunction

// The critical point of IAPWS-IF97, with s and h from the region-3 equation
// at the critical density.
function c = critical_point()
    c = struct("p", 220.64, "t", 373.946, "rho", 322);
    c.s = kvrS3RT(c.rho, c.t);
    c.h = kvrH3RT(c.rho, c.t);
endfunction

function ink = chart_colours()
    ink = struct("isobar", color(0, 70, 170), "isotherm", color(190, 30, 30), ..
                 "isenthalp", color(130, 40, 150), "quality", color(0, 120, 40), ..
                 "saturation", color(0, 0, 0), "grid", color(205, 205, 205));
endfunction

function y = chart_y(kind, t, h)
    if kind == "T-s" then
        y = t;
    else
        y = h;
    end
endfunction

function p = isobar_pressures(kind)
    if kind == "T-s" then
        p = [0.01 0.02 0.05 0.1 0.2 0.5 1 2 5 10 20 50 100 150 220.64 300 500 1000];
    else
        p = [0.01 0.02 0.03 0.05 0.07 0.1 0.15 0.2 0.3 0.5 0.7 1 1.5 2 3 5 7 10 15 20 ..
             30 40 50 70 100 150 200 250 300 400 500 700 1000];
    end
endfunction

// Where along a line of constant vapour fraction its label sits: in T-s
// above the labels of the isenthalps at the bottom.
function at = quality_label_at(kind)
    if kind == "T-s" then
        at = 0.3;
    else
        at = "start";
    end
endfunction

function x = qualities_of(kind)
    if kind == "T-s" then
        x = 0.1:0.1:0.9;
    else
        x = 0.5:0.02:0.98;
    end
endfunction

// The highest temperature in °C at which the library has a state at each
// pressure p in bar (kvrWATERSTATEAREA), to round-off by bisection from
// 0.01 °C and a temperature above every state it has.
function t = top_temperature(p)
    low = 0.01 * ones(p);
    high = 1e4 * ones(p);
    for k = 1:50
        middle = (low + high) / 2;
        inside = kvrWATERSTATEAREA(p, middle) > 0;
        low(inside) = middle(inside);
        high(~inside) = middle(~inside);
    end
    t = low;
endfunction

// The highest pressure in bar, up to p_max, at which the library has a
// state of steam at temperature t in °C, by bisection as above.
function p = top_pressure(t, p_max)
    low = 1e-3;
    high = p_max;
    if kvrWATERSTATEAREA(high, t) > 0 then
        low = high;
    end
    for k = 1:50
        middle = (low + high) / 2;
        if kvrWATERSTATEAREA(middle, t) > 0 then
            low = middle;
        else
            high = middle;
        end
    end
    p = low;
endfunction

function [s, y] = isobar(kind, p, c)
    t_top = top_temperature(p);
    if p < c.p then
        t_s = kvrTSP(p);
        t_liquid = linspace(0.01, t_s - 1e-6, 80)';
        t_vapour = [linspace(t_s + 1e-6, min(t_s + 150, t_top), 120), ..
                    linspace(min(t_s + 150, t_top), t_top, 60)(2:$)]';
        // The straight two-phase part has points along it too, for a
        // label on a chart that shows only that part.
        x = linspace(0, 1, 60)';
        t = [t_liquid; t_s * ones(x); t_vapour];
        s = [kvrSPT(p * ones(t_liquid), t_liquid); kvrSSTX(t_s * ones(x), x); ..
             kvrSPT(p * ones(t_vapour), t_vapour)];
        h = [kvrHPT(p * ones(t_liquid), t_liquid); kvrHSTX(t_s * ones(x), x); ..
             kvrHPT(p * ones(t_vapour), t_vapour)];
    else
        t = [linspace(0.01, 500, 250), linspace(500, t_top, 60)(2:$)]';
        s = kvrSPT(p * ones(t), t);
        h = kvrHPT(p * ones(t), t);
    end
    y = chart_y(kind, t, h);
endfunction

// An isotherm of steam in h-s: from saturated vapour (or the highest
// pressure the library has, up to that of the chart's highest isobar) down
// to 0.001 bar.
function [s, h] = isotherm(t, c)
    if t < c.t then
        p_top = kvrPST(t) * (1 - 1e-7);
    else
        p_top = top_pressure(t, max(isobar_pressures("h-s")));
    end
    p = logspace(log10(p_top), -3, 160)';
    s = kvrSPT(p, t * ones(p));
    h = kvrHPT(p, t * ones(p));
endfunction

// An isenthalp in T-s, from the highest isobar's pressure down to the
// lowest's, wherever the library has the state (h between the states at
// 0.01 °C and at the highest temperature of that pressure).
function [s, t] = isenthalp(h)
    p = logspace(log10(max(isobar_pressures("T-s"))), log10(min(isobar_pressures("T-s"))), 200)';
    reachable = kvrHPT(p, 0.01 * ones(p)) <= h & h <= kvrHPT(p, top_temperature(p));
    p = p(reachable);
    t = kvrTPH(p, h * ones(p));
    s = kvrSPH(p, h * ones(p));
endfunction

// Temperatures along the saturation line, closer near the critical point.
function t = saturation_temperatures(c)
    t = [linspace(0.01, 360, 140), linspace(360, c.t - 1e-4, 40)(2:$)]';
endfunction

function [s, y] = quality_line(kind, x, c)
    t = saturation_temperatures(c);
    s = [kvrSSTX(t, x * ones(t)); c.s];
    y = [chart_y(kind, t, kvrHSTX(t, x * ones(t))); chart_y(kind, c.t, c.h)];
endfunction

// Saturated liquid up to the critical point, then saturated vapour back down.
function [s, y] = saturation_dome(kind, c)
    t = saturation_temperatures(c);
    back = t($:-1:1);
    s = [kvrSSWT(t); c.s; kvrSSST(back)];
    y = [chart_y(kind, t, kvrHSWT(t)); chart_y(kind, c.t, c.h); chart_y(kind, back, kvrHSST(back))];
endfunction

function draw_line(s, y, ink, thickness, style)
    xpoly(s, y);
    e = gce();
    e.foreground = ink;
    e.thickness = thickness;
    e.line_style = style;
    e.clip_state = "clipgrf";
endfunction

// Pixels per unit of s and of y in the plotting area of axes a.
function scale = pixels_per_unit(a, bounds)
    area = a.parent.axes_size .* a.axes_bounds(3:4);
    scale = [area(1) * (1 - a.margins(1) - a.margins(2)) / (bounds(2) - bounds(1)), ..
             area(2) * (1 - a.margins(3) - a.margins(4)) / (bounds(4) - bounds(3))];
endfunction

// Writes text on the line (s, y), turned along it, on the longest stretch
// of the line inside the axes: near its start or its end (where = "start",
// "end") or at that fraction of its length, or further along where the
// labels placed so far (rows [u v half_width half_height] of their boxes,
// in pixels) leave room; where none does, at the first place. A stretch
// too short for the text gets none. Returns placed with this label's box.
function placed = label_line(s, y, text, where, ink, bounds, scale, placed)
    font_pixels = 17;
    // In pixels from the lower left corner; a margin of the text's height
    // keeps a label on a line along an edge inside.
    u = (s - bounds(1)) * scale(1);
    v = (y - bounds(3)) * scale(2);
    margin = font_pixels;
    size_pixels = (bounds([2 4]) - bounds([1 3])) .* scale;
    inside = u >= margin & u <= size_pixels(1) - margin & v >= margin & v <= size_pixels(2) - margin;
    [first, last] = longest_run(inside);
    if first == 0 then
        return;
    end
    u = u(first:last);
    v = v(first:last);
    if where == "end" then
        u = u($:-1:1);
        v = v($:-1:1);
    end
    arc = cumsum([0; sqrt(diff(u) .^ 2 + diff(v) .^ 2)]);
    half = [0.3 * length(text), 0.6] * font_pixels;
    low = half(1) + 0.5 * font_pixels;
    high = arc($) - low;
    if high < low then
        return;
    end
    preferred = low;
    if type(where) == 1 then
        preferred = min(max(where * arc($), low), high);
    end
    tries = preferred + (2 * half(1) + font_pixels) * [0 1 -1 2 -2 3 -3 4 -4 5 -5 6 -6];
    tries = tries(tries >= low & tries <= high);
    for along = [tries, preferred]
        [point, angle] = point_along(u, v, arc, along);
        // The box of the turned text, upright.
        turn = angle * %pi / 180;
        box = [abs(half(1) * cos(turn)) + abs(half(2) * sin(turn)), ..
               abs(half(1) * sin(turn)) + abs(half(2) * cos(turn))];
        if placed == [] then
            break;
        end
        apart = abs(placed(:, 1) - point(1)) > placed(:, 3) + box(1) | ..
                abs(placed(:, 2) - point(2)) > placed(:, 4) + box(2);
        if and(apart) then
            break;
        end
    end
    placed = [placed; point, box];
    xstring(bounds(1) + point(1) / scale(1), bounds(3) + point(2) / scale(2), text);
    e = gce();
    e.text_box_mode = "centered";
    e.text_box = [0 0];
    e.font_angle = -angle;
    e.font_size = 2.4;
    e.font_foreground = ink;
    // A white box, its edge white too, keeps the lines under the text out.
    e.background = color("white");
    e.foreground = color("white");
    e.fill_mode = "on";
    e.box = "on";
    e.clip_state = "clipgrf";
endfunction

// The point at arc length along of the line (u, v) and the line's angle
// there in degrees, turned to read from left to right.
function [point, angle] = point_along(u, v, arc, along)
    k = find(arc >= along, 1);
    w = (along - arc(k - 1)) / (arc(k) - arc(k - 1));
    point = [u(k - 1) + w * (u(k) - u(k - 1)), v(k - 1) + w * (v(k) - v(k - 1))];
    angle = atan(v(k) - v(k - 1), u(k) - u(k - 1)) * 180 / %pi;
    if angle > 90 then
        angle = angle - 180;
    elseif angle < -90 then
        angle = angle + 180;
    end
endfunction

// The first and last index of the longest run of %t in inside (0, 0 if none).
function [first, last] = longest_run(inside)
    first = 0;
    last = 0;
    edges = diff(bool2s([%f; inside(:); %f]));
    starts = find(edges == 1);
    if starts == [] then
        return;
    end
    ends = find(edges == -1) - 1;
    [longest, k] = max(ends - starts);
    first = starts(k);
    last = ends(k);
endfunction

// A grid to read values from: a line at every tick, a number at every
// fourth or fifth, at steps of 1, 2 or 5 times a power of ten that give the
// range about a dozen numbers.
function grid_and_ticks(a, bounds)
    a.x_ticks = ticks(bounds(1), bounds(2));
    a.y_ticks = ticks(bounds(3), bounds(4));
    a.sub_ticks = [0 0];
    ink = chart_colours();
    a.grid = [1 1] * ink.grid;
    a.grid_position = "background";
endfunction

function t = ticks(low, high)
    wanted = (high - low) / 12;
    decade = 10 ^ floor(log10(wanted));
    mantissas = [1 2 5 10];
    [nearest, k] = min(abs(log(mantissas * decade / wanted)));
    labelled_step = mantissas(k) * decade;
    step = labelled_step / 5;
    if mantissas(k) == 2 then
        step = labelled_step / 4;
    end
    at = step * (ceil(low / step - 1e-9):floor(high / step + 1e-9));
    labels = emptystr(at);
    numbered = abs(at / labelled_step - round(at / labelled_step)) < 1e-6;
    labels(numbered) = string(at(numbered));
    t = tlist(["ticks", "locations", "labels"], at, labels);
endfunction
