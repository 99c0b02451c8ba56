// Loads the bridge linked with the fake gateway; the names in its table order.
ilib_verbose(0);
addinter(getenv("TULKVR6_FAKE_LIBRARY"), "tulkvr6_scilab_entry", ..
         ["fakeADD", "fakeFIFTEEN", "fakeNEXTID", "fakeNORESULT", "fakeREENTER", "fakeTEXTLENGTH"]);
