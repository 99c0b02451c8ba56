// The chart functions in full Scilab: every example of the charts chapter
// of the help and the demonstration of the charts run and draw; the labels
// of a chart lie inside its axes and name the lines engineers look for;
// lines drawn on a chart keep its bounds; a process along an isobar follows
// the saturation temperature across the two-phase region; wrong arguments
// are refused with a message naming them; quitting the toolbox removes the
// functions. Exit status 1 on any failure.
exec(getenv("TULKVR6_SOURCE_DIR") + "/scripts/full_scilab_exit.sci", -1);

function texts = chart_texts(a)
    texts = [];
    for k = 1:size(a.children, "*")
        if a.children(k).type == "Text" then
            texts = [texts; a.children(k)];
        end
    end
endfunction

function check_refused(code, message)
    if execstr(code, "errcatch") == 0 then
        error(msprintf("%s was accepted", code));
    end
    if strindex(lasterror(), message) == [] then
        error(msprintf("%s: the message ""%s"" does not say ""%s""", code, lasterror(), message));
    end
endfunction

try
    source = getenv("TULKVR6_SOURCE_DIR");
    exec(source + "/loader.sce", -1);

    // A visible figure under Xvfb needs an OpenGL profile it may not have:
    // the examples' figures are invisible ones.
    model = gdf();
    model.visible = "off";
    folder = source + "/help/en_US/charts/";
    pages = findfiles(folder, "*.xml");
    assert_checkequal(size(pages, "*"), 4);
    for page = pages'
        doc = xmlRead(folder + page);
        listing = xmlXPath(doc, "//d:programlisting", ["d", "http://docbook.org/ns/docbook"]);
        code = listing(1).content;
        xmlDelete(doc);
        if execstr(code, "errcatch") <> 0 then
            error(msprintf("the example of %s fails: %s", page, lasterror()));
        end
        a = gca();
        if typeof(a.user_data) <> "st" | size(a.children, "*") < 60 then
            error(msprintf("the example of %s drew %d entities, not a chart", page, size(a.children, "*")));
        end
        close(winsid());
    end

    // The demonstration: both charts, a Rankine cycle on each.
    exec(source + "/demos/water_diagrams.dem.sce", -1);
    assert_checkequal(size(winsid(), "*"), 2);
    close(winsid());

    for kind = ["T-s" "h-s"]
        f = figure("visible", "off");
        f.axes_size = [1200 1200];
        a = tulkvr6_chart(kind);
        bounds = a.user_data.bounds;
        texts = chart_texts(a);
        names = [];
        for t = texts'
            position = t.data;
            if position(1) <= bounds(1) | position(1) >= bounds(2) | ..
               position(2) <= bounds(3) | position(2) >= bounds(4) then
                error(msprintf("%s chart: the label %s lies outside the axes", kind, t.text));
            end
            names = [names; t.text];
        end
        expected = ["0.1 bar"; "1 bar"; "100 bar"; "x = 0.9"];
        if kind == "T-s" then
            expected = [expected; "220.64 bar"; "3000 kJ/kg"];
        else
            expected = [expected; "500 °C"; "0.01 bar"];
        end
        for name = expected'
            if and(names <> name) then
                error(msprintf("%s chart: no line labelled %s", kind, name));
            end
        end
        // A line far outside the chart leaves its bounds as they are.
        tulkvr6_chart_process([-50 50], [-1e4 1e4]);
        assert_checkequal(a.data_bounds, [bounds(1) bounds(3); bounds(2) bounds(4)]);
        delete(f);
    end

    // Condensing at 0.1 bar from wet steam to beyond the saturated liquid:
    // flat at the saturation temperature between its corners, colder beyond.
    f = figure("visible", "off");
    tulkvr6_chart("T-s");
    t_s = kvrTSP(0.1);
    s_liquid = kvrSSWT(t_s);
    s_vapour = kvrSSST(t_s);
    e = tulkvr6_chart_isobar(0.1, 7.5, 0.5);
    s = e.data(:, 1);
    t = e.data(:, 2);
    assert_checktrue(or(s == s_liquid));
    two_phase = s >= s_liquid & s <= 7.5;
    assert_checkalmostequal(t(two_phase), t_s * ones(t(two_phase)), 1e-9);
    assert_checktrue(and(t(s < s_liquid - 0.01) < t_s - 1));
    assert_checktrue(and(diff(s) < 0));
    assert_checktrue(s_vapour > 7.5);
    delete(f);

    check_refused("tulkvr6_chart(""p-h"")", "kind");
    check_refused("tulkvr6_chart(""h-s"", [6 5 1800 4000])", "bounds");
    check_refused("tulkvr6_chart(""h-s"", [5 9.5 %nan 4000])", "bounds");
    check_refused("tulkvr6_chart_process([1 2], [300 400 500])", "one length");
    check_refused("tulkvr6_chart_states([1 2], [300 400], ""1"")", "names");
    f = figure("visible", "off");
    plot(1:3);
    check_refused("tulkvr6_chart_isobar(10, 6, 7)", "no chart");
    delete(f);

    exec(source + "/etc/tulkvr6.quit", -1);
    assert_checkfalse(isdef("tulkvr6_chart") | isdef("tulkvr6lib"));
    mprintf("chart functions: 4 examples, the demonstration, T-s and h-s labels, bounds, isobar, refusals, unloading\n");
catch
    mprintf("FAILED: %s\n", lasterror());
    tulkvr6_exit(1);
end
tulkvr6_exit(0);
