// The speed-up of a call over 1e6 elements with the number of threads
// (kvrTHREADS), in one session: kvrHPT over a mixed set of states, kvrTPH and
// kvrPHS at those states, kvrgCPGST over gas texts (four, which each thread
// keeps parsed, and sixteen, more than it keeps, so that every element parses
// its text) and kvrgCPIDT over gas identifiers. Run by parallel_speedup.sh, which takes the medians over
// several fresh sessions; prints one line per case: name, value, unit.
exec(getenv("TULKVR6_LOADER"), -1);
all_cores = kvrTHREADS();
counts = unique([1 2 4 8 all_cores]);
repeats = 5;

// 1000 by 1000 states from the triple point to 800 C and 0.01 to 1000 bar:
// regions 1, 2 and 3 and the states near saturation.
steps = (0:999) / 999;
[t, p] = meshgrid(0.01 + 799.99 * steps, 0.01 + 999.99 * steps);
h = kvrHPT(p, t);
s = kvrSPT(p, t);
gas_texts = ["AIR", "N2", "CO2=0.15;N2=0.75;O2=0.05;H2O=0.05", "mass;N2=0.7;O2=0.3"];
gases = matrix(gas_texts(modulo(0:999999, 4) + 1), 1000, 1000);
many_texts = "N2=0." + string(10:25) + ";O2=0." + string(90:-1:75);
many_gases = matrix(many_texts(modulo(0:999999, 16) + 1), 1000, 1000);
ids = matrix(modulo(0:999999, 19) + 1, 1000, 1000);
t_gas = 100 + 1400 * matrix(modulo(0:999999, 997) / 996, 1000, 1000);

function y = run_case(name)
    select name
    case "kvrHPT" then y = kvrHPT(p, t);
    case "kvrTPH" then y = kvrTPH(p, h);
    case "kvrPHS" then y = kvrPHS(h, s);
    case "kvrgCPGST" then y = kvrgCPGST(gases, t_gas);
    case "kvrgCPGST16" then y = kvrgCPGST(many_gases, t_gas);
    case "kvrgCPIDT" then y = kvrgCPIDT(ids, t_gas);
    end
endfunction

names = ["kvrHPT", "kvrTPH", "kvrPHS", "kvrgCPGST", "kvrgCPGST16", "kvrgCPIDT"];
for name = names
    times = zeros(repeats, size(counts, "*"));
    for r = 1:repeats
        // The counts interleaved, so that a slower phase of the machine
        // falls on all of them; each timed call follows an untimed one at
        // its own count, which leaves the data in the caches of the threads
        // that use them, as in a session that keeps its count.
        for c = 1:size(counts, "*")
            kvrTHREADS(counts(c));
            y = run_case(name);
            tic(); y = run_case(name); times(r, c) = toc();
        end
    end
    per_count = median(times, "r");
    for c = 1:size(counts, "*")
        mprintf("%s_threads_%02d %.2f ns\n", name, counts(c), 1e9 * per_count(c) / 1e6);
        mprintf("speedup_%s_threads_%02d %.2f x\n", name, counts(c), per_count(1) / per_count(c));
    end
end
kvrTHREADS(all_cores);
exit(0);
