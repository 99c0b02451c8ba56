// The loop of the benchmarks that time one computation: a few states around
// (a, b), so that no single point is timed alone, and the result kept.
#pragma once

#include <benchmark/benchmark.h>

namespace tulkvr6::benchmarks {

template <class Function>
void around(benchmark::State& state, double a, double b, Function function) {
  const double steps[4] = {0.0, 0.05, 0.1, 0.15};
  int i = 0;
  for (auto _ : state) {
    const double step = steps[i++ & 3];
    benchmark::DoNotOptimize(function(a + step, b + 10.0 * step));
  }
}

}  // namespace tulkvr6::benchmarks
