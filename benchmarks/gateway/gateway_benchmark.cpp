// The gateway's path for one kvrHPT call over a million elements, against a
// bare loop that calls the same library entries directly: the difference is
// what the gateway adds per element. Built twice: over the cheapest entry
// there is (trivial_library.cpp), and over the property library's h(p, t).
//
// Both run over the same stack data and write the same output; the host's
// own work per call (rewind, records) is some 15 thousand instructions
// against 13 million in the loop. What one process measures still depends
// on where the loops' code lies in its address space, by as much as the
// difference itself: ../median_over_processes.sh samples several layouts.
#include <benchmark/benchmark.h>

#include <vector>

#include "host/scriptable_host.h"

using Entry = void (*)(void);
extern "C" const Entry TULKVR6_EXPORTS[443];

namespace {

constexpr int kRows = 1000;
constexpr int kCols = 1000;  // a million elements
constexpr int kHptRow = 134;

std::vector<gwtest::HostMatrix> inputs() {
  std::vector<gwtest::HostMatrix> in(2);
  for (std::size_t i = 0; i < in.size(); ++i) {
    in[i].type = 'd';
    in[i].rows = kRows;
    in[i].cols = kCols;
    in[i].reals.resize(std::size_t{kRows} * kCols);
    for (std::size_t k = 0; k < in[i].reals.size(); ++k) in[i].reals[k] = 1.0 + 1e-6 * static_cast<double>(k) + static_cast<double>(i);
  }
  return in;
}

// The test host set up for one kvrHPT call over the benchmark's inputs.
gwtest::Host& host_with_inputs() {
  gwtest::HostScript script;
  script.input_count = 2;
  script.output_count = 1;
  gwtest::Host& h = gwtest::host();
  h.reset(script, inputs());
  return h;
}

void GatewayHpt(benchmark::State& state) {
  gwtest::Host& h = host_with_inputs();
  for (auto _ : state) {
    h.rewind();
    benchmark::DoNotOptimize(h.call(kHptRow));
    benchmark::ClobberMemory();
  }
  if (h.output_slot(1) != 3 || !h.errors().empty()) state.SkipWithError("kvrHPT did not compute");
  state.SetItemsProcessed(state.iterations() * kRows * kCols);
}

// The loop a caller would write by hand: one function of its own, as the
// wrapper is, so that both are compiled and placed alike.
[[gnu::noinline]] void bare_loop(double (*entry)(double, double), int (*last_error)(),
                                 const double* p, const double* t, double* out,
                                 std::size_t count) {
  for (std::size_t k = 0; k < count; ++k) {
    out[k] = entry(p[k], t[k]);
    if (last_error() != 0) break;
  }
}

// The same entries over the same stack data, without the gateway.
void BareLoop(benchmark::State& state) {
  gwtest::Host& h = host_with_inputs();
  h.call(kHptRow);  // to have the output where the gateway's lies
  const double* p = h.real_data(1);
  const double* t = h.real_data(2);
  double* out = reinterpret_cast<double*>(h.created().at(0).address);
  const std::size_t count = std::size_t{kRows} * kCols;
  auto entry = reinterpret_cast<double (*)(double, double)>(TULKVR6_EXPORTS[6]);
  auto last_error = reinterpret_cast<int (*)()>(TULKVR6_EXPORTS[236]);
  for (auto _ : state) {
    bare_loop(entry, last_error, p, t, out, count);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kRows * kCols);
}

BENCHMARK(GatewayHpt)->Unit(benchmark::kMillisecond);
BENCHMARK(BareLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
