// The cost of a call of the toolbox in Scilab, in one session: a scalar call
// in a loop against Scilab's own functions of the same arity, and a call over
// 1e6 elements per element. Run by call_cost.sh, which takes the medians over
// several fresh sessions; it prints one line per case: name, value, unit.
//
// The large states are the grids of ../property_library/matrix_loop_benchmark.cpp
// (keep the two alike): 1000 pressures by 1000 temperatures, all in region 1
// (200 to 900 bar, 20 to 300 C) or all in region 2 (1 to 10 bar, 300 to 800 C).
exec(getenv("TULKVR6_LOADER"), -1);

function t = per_call_hpt(n)
    tic(); for k = 1:n, y = kvrHPT(10, 200); end; t = toc() / n;
endfunction
function t = per_call_atan(n)
    tic(); for k = 1:n, y = atan(10, 200); end; t = toc() / n;
endfunction
function t = per_call_add(n)
    tic(); for k = 1:n, y = 10 + 200; end; t = toc() / n;
endfunction
function t = per_call_version(n)
    tic(); for k = 1:n, y = kvrGETKVRVERSION(); end; t = toc() / n;
endfunction
function t = per_call_empty_loop(n)
    tic(); for k = 1:n, end; t = toc() / n;
endfunction

function [p, t] = grid_of(p_low, p_high, t_low, t_high)
    steps = (0:999) / 999;
    [t, p] = meshgrid(t_low + (t_high - t_low) * steps, p_low + (p_high - p_low) * steps);
endfunction

// Per element, in wall-clock time (tic/toc) and in the process's CPU time
// (timer): on a loaded machine the CPU time leaves out the time that other
// processes held the core.
function [e, cpu] = per_element(p, t, repeats)
    times = zeros(1, repeats);
    cpu_times = zeros(1, repeats);
    for r = 1:repeats
        timer(); tic(); h = kvrHPT(p, t); times(r) = toc(); cpu_times(r) = timer();
    end
    // The first call faults the data stack's pages in; the later ones show
    // the cost that stays.
    e = median(times(2:$)) / size(p, "*");
    cpu = median(cpu_times(2:$)) / size(p, "*");
endfunction

n = 100000;
rounds = 5;
scalar = zeros(rounds, 5);
for r = 1:rounds
    // Interleaved, so that a slower phase of the machine falls on all cases.
    scalar(r, :) = [per_call_hpt(n), per_call_atan(n), per_call_add(n), per_call_version(n), per_call_empty_loop(n)];
end
s = median(scalar, "r");
mprintf("scalar_kvrHPT %.1f ns\n", 1e9 * s(1));
mprintf("scalar_atan %.1f ns\n", 1e9 * s(2));
mprintf("scalar_add %.1f ns\n", 1e9 * s(3));
mprintf("scalar_kvrGETKVRVERSION %.1f ns\n", 1e9 * s(4));
mprintf("scalar_empty_loop %.1f ns\n", 1e9 * s(5));
mprintf("ratio_kvrHPT_to_atan %.3f x\n", median(scalar(:, 1) ./ scalar(:, 2)));

[p, t] = grid_of(200, 900, 20, 300);
[e, cpu] = per_element(p, t, 8);
mprintf("matrix_region1_kvrHPT %.2f ns\ncpu_matrix_region1_kvrHPT %.2f ns\n", 1e9 * e, 1e9 * cpu);
[p, t] = grid_of(1, 10, 300, 800);
[e, cpu] = per_element(p, t, 8);
mprintf("matrix_region2_kvrHPT %.2f ns\ncpu_matrix_region2_kvrHPT %.2f ns\n", 1e9 * e, 1e9 * cpu);
exit(0);
