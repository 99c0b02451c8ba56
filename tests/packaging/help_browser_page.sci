// page = tulkvr6_help_page(prefix, previous): the URL of the page that
// Scilab's help browser shows, once it shows one that starts with prefix and
// is not previous, or after 30 s whatever it shows then ("" while there is
// no browser). help() and apropos() return before the browser, which runs
// in Java's own thread, has turned the page; it shows Scilab's home page
// first, and while it loads a changed list of jars it has no page to tell.
function page = tulkvr6_help_page(prefix, previous)
    jimport org.scilab.modules.gui.helpbrowser.ScilabHelpBrowser;
    page = "";
    for tick = 1:300
        browser = ScilabHelpBrowser.getHelpBrowserWithoutCreation();
        if typeof(browser) == "_EObj" then
            try
                page = string(browser.getCurrentURL());
            catch
                page = [];
            end
            if size(page, "*") <> 1 then
                page = "";
            end
            if part(page, 1:length(prefix)) == prefix & page <> previous then
                return
            end
        end
        sleep(100);
    end
endfunction
