// Gas entries through the export table, with the error check the gateway
// makes after each call: cp(t) of a pure gas, of air and of a five-gas
// mixture by identifier, the same mixture by a text repeated as a Scilab
// matrix of one text hands it (and by texts that change every call, which
// must be parsed each time), t(h) of air, and cp of the flue gas in
// chemical equilibrium at 2500 °C.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "exports/entry_forms.h"
#include "exports/export_table.h"

namespace {

using IdEntry = double(int, double);
using TextEntry = double(const char*, double);
using NewIdEntry = int(const char*);
using CodeEntry = int();
using SetterEntry = int(int);

constexpr int kCPIDT = 400, kCPGST = 401, kTIDH = 420, kHIDT = 402, kNEWIDGS = 437;
constexpr int kSETCALCDISSMODE = 306;
constexpr const char* kFlueGas = "N2=0.74; O2=0.04; CO2=0.09; H2O=0.12; AR=0.01";

template <typename Entry>
Entry* entry(int ordinal) {
  return reinterpret_cast<Entry*>(TULKVR6_EXPORTS[ordinal]);
}

CodeEntry* last_error() { return entry<CodeEntry>(236); }

// Temperatures across both polynomial ranges, as a matrix would hold them.
constexpr std::array<double, 4> kTemperatures = {200.0, 650.0, 1100.0, 1550.0};

void cp_by_id(benchmark::State& state, int id) {
  IdEntry* cp = entry<IdEntry>(kCPIDT);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(cp(id, kTemperatures[static_cast<std::size_t>(i++ & 3)]));
    benchmark::DoNotOptimize(last_error()());
  }
  if (last_error()() != 0) state.SkipWithError("the entry reported an error");
}

void cp_of_flue_gas_by_id(benchmark::State& state) {
  cp_by_id(state, entry<NewIdEntry>(kNEWIDGS)(kFlueGas));
}

void cp_of_flue_gas_by_repeated_text(benchmark::State& state) {
  TextEntry* cp = entry<TextEntry>(kCPGST);
  // A fresh copy per call site, as Scilab hands the text of each element.
  const std::string text = kFlueGas;
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(cp(text.c_str(), kTemperatures[static_cast<std::size_t>(i++ & 3)]));
    benchmark::DoNotOptimize(last_error()());
  }
  if (last_error()() != 0) state.SkipWithError("the entry reported an error");
}

void cp_of_flue_gas_by_changing_texts(benchmark::State& state) {
  TextEntry* cp = entry<TextEntry>(kCPGST);
  // More texts than a thread keeps, so that every call parses.
  std::array<std::string, 16> texts;
  for (std::size_t k = 0; k < texts.size(); ++k) texts[k] = std::string(kFlueGas) + "; NE=0.00" + std::to_string(k + 1);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(cp(texts[i % texts.size()].c_str(), kTemperatures[i & 3]));
    benchmark::DoNotOptimize(last_error()());
    ++i;
  }
  if (last_error()() != 0) state.SkipWithError("the entry reported an error");
}

void t_of_h_of_air(benchmark::State& state) {
  IdEntry* t_of_h = entry<IdEntry>(kTIDH);
  std::array<double, 4> h{};
  for (std::size_t k = 0; k < h.size(); ++k) h[k] = entry<IdEntry>(kHIDT)(19, kTemperatures[k]);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(t_of_h(19, h[static_cast<std::size_t>(i++ & 3)]));
    benchmark::DoNotOptimize(last_error()());
  }
  if (last_error()() != 0) state.SkipWithError("the entry reported an error");
}

// Each call a state of its own (a thread keeps its last four equilibria, so
// the temperatures step through 64 values 1 mK apart): one whole solution
// of the composition and its derivatives per call.
void cp_of_flue_gas_in_equilibrium_at_2500_C(benchmark::State& state) {
  IdEntry* cp = entry<IdEntry>(kCPIDT);
  const int id = entry<NewIdEntry>(kNEWIDGS)(kFlueGas);
  entry<SetterEntry>(kSETCALCDISSMODE)(1);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(cp(id, 2500.0 + 1e-3 * (i++ & 63)));
    benchmark::DoNotOptimize(last_error()());
  }
  const int code = last_error()();
  entry<SetterEntry>(kSETCALCDISSMODE)(0);
  if (code != 0) state.SkipWithError("the entry reported an error");
}

BENCHMARK_CAPTURE(cp_by_id, pure_gas_N2, 1);
BENCHMARK_CAPTURE(cp_by_id, air, 19);
BENCHMARK(cp_of_flue_gas_by_id);
BENCHMARK(cp_of_flue_gas_by_repeated_text);
BENCHMARK(cp_of_flue_gas_by_changing_texts);
BENCHMARK(t_of_h_of_air);
BENCHMARK(cp_of_flue_gas_in_equilibrium_at_2500_C);

}  // namespace

BENCHMARK_MAIN();
