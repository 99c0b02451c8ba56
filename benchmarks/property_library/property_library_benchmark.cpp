// Two-input entries through the export table, and the error check that the
// gateway makes after each call: h(p, t) by the equation named and with the
// region found, the transport properties with the region found, and
// pKw(rho, t).
#include <benchmark/benchmark.h>

#include "exports/entry_forms.h"
#include "exports/export_table.h"

namespace {

using TwoInputEntry = tulkvr6::Signature<tulkvr6::Form::d_dd>;
using CodeEntry = tulkvr6::Signature<tulkvr6::Form::i_v>;

TwoInputEntry* two_input(int ordinal) {
  return reinterpret_cast<TwoInputEntry*>(TULKVR6_EXPORTS[ordinal]);
}

// A few states of one region, so that the loop does not time one point alone.
void two_inputs(benchmark::State& state, int ordinal, double a, double b) {
  TwoInputEntry* entry = two_input(ordinal);
  CodeEntry* last_error = reinterpret_cast<CodeEntry*>(TULKVR6_EXPORTS[236]);
  const double steps[4] = {0.0, 0.5, 1.0, 1.5};
  int i = 0;
  for (auto _ : state) {
    const double step = steps[i++ & 3];
    benchmark::DoNotOptimize(entry(a + step, b + step));
    benchmark::DoNotOptimize(last_error());
  }
  if (last_error() != 0) state.SkipWithError("the entry reported an error");
}

constexpr int kH1PT = 107, kH2PT = 116, kH3PT = 135, kH5PT = 145, kHPT = 6;
constexpr int kTHERMCONDPT = 11, kDYNVISPT = 12;

BENCHMARK_CAPTURE(two_inputs, region1_H1PT, kH1PT, 50.0, 100.0);
BENCHMARK_CAPTURE(two_inputs, region2_H2PT, kH2PT, 5.0, 300.0);
BENCHMARK_CAPTURE(two_inputs, region5_H5PT, kH5PT, 50.0, 1200.0);
BENCHMARK_CAPTURE(two_inputs, region3_H3PT, kH3PT, 250.0, 380.0);
BENCHMARK_CAPTURE(two_inputs, found_region1_HPT, kHPT, 50.0, 100.0);
BENCHMARK_CAPTURE(two_inputs, found_region2_HPT, kHPT, 5.0, 300.0);
BENCHMARK_CAPTURE(two_inputs, region1_DYNVISPT, kDYNVISPT, 50.0, 100.0);
BENCHMARK_CAPTURE(two_inputs, region2_DYNVISPT, kDYNVISPT, 5.0, 300.0);
BENCHMARK_CAPTURE(two_inputs, region1_THERMCONDPT, kTHERMCONDPT, 50.0, 100.0);
BENCHMARK_CAPTURE(two_inputs, region2_THERMCONDPT, kTHERMCONDPT, 5.0, 300.0);

constexpr int kPKWRT = 309;

BENCHMARK_CAPTURE(two_inputs, liquid_PKWRT, kPKWRT, 997.0, 25.0);
BENCHMARK_CAPTURE(two_inputs, steam_PKWRT, kPKWRT, 50.0, 500.0);

}  // namespace

BENCHMARK_MAIN();
