// The bare C loop over 1e6 elements that a Scilab call of kvrHPT over the
// same matrices makes through the gateway: h(p, t) through the export table
// and the last-error check after each element. The grids are those of
// ../scilab/call_cost.sce (keep the two alike): 1000 pressures by 1000
// temperatures, all in region 1 (200 to 900 bar, 20 to 300 C) or all in
// region 2 (1 to 10 bar, 300 to 800 C), in Scilab's column order. One
// iteration walks the 1e6 elements, so its time in milliseconds is the time
// per element in nanoseconds.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "exports/entry_forms.h"
#include "exports/export_table.h"

namespace {

using TwoInputEntry = tulkvr6::Signature<tulkvr6::Form::d_dd>;
using CodeEntry = tulkvr6::Signature<tulkvr6::Form::i_v>;

constexpr int kHPT = 6;
constexpr int kLastErrorCode = 236;
constexpr std::size_t kSide = 1000;

struct Grid {
  std::vector<double> p;
  std::vector<double> t;
};

// Element (i, j) has pressure i and temperature j; column j is stored after
// column j - 1, as Scilab stores a matrix.
Grid grid_of(double p_low, double p_high, double t_low, double t_high) {
  Grid grid;
  grid.p.reserve(kSide * kSide);
  grid.t.reserve(kSide * kSide);
  for (std::size_t j = 0; j < kSide; ++j) {
    for (std::size_t i = 0; i < kSide; ++i) {
      grid.p.push_back(p_low + (p_high - p_low) * static_cast<double>(i) / (kSide - 1));
      grid.t.push_back(t_low + (t_high - t_low) * static_cast<double>(j) / (kSide - 1));
    }
  }
  return grid;
}

void hpt_over_matrix(benchmark::State& state, double p_low, double p_high, double t_low,
                     double t_high) {
  const auto entry = reinterpret_cast<TwoInputEntry*>(TULKVR6_EXPORTS[kHPT]);
  const auto last_error = reinterpret_cast<CodeEntry*>(TULKVR6_EXPORTS[kLastErrorCode]);
  const Grid grid = grid_of(p_low, p_high, t_low, t_high);
  std::vector<double> h(grid.p.size());
  bool failed = false;
  for (auto _ : state) {
    for (std::size_t k = 0; k < h.size(); ++k) {
      h[k] = entry(grid.p[k], grid.t[k]);
      if (last_error() != 0) [[unlikely]] {
        failed = true;
        break;
      }
    }
    benchmark::DoNotOptimize(h.data());
    benchmark::ClobberMemory();
  }
  if (failed) state.SkipWithError("the entry reported an error");
}

BENCHMARK_CAPTURE(hpt_over_matrix, region1, 200.0, 900.0, 20.0, 300.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hpt_over_matrix, region2, 1.0, 10.0, 300.0, 800.0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
