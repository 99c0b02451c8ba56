// What an entry costs beyond its equation: each entry through the export
// table against the same computation called directly (the IF97 equation of
// the region, with the entry's unit conversion), in one program, so that
// the ratio of each pair is measured under the same conditions. The entries
// take bar and degrees Celsius, the equations MPa and kelvin.
#include <benchmark/benchmark.h>

#include "around_states.h"

#include "exports/entry_forms.h"
#include "exports/export_table.h"
#include "if97/if97.h"
#include "water/property.h"

namespace {

using TwoInputEntry = tulkvr6::Signature<tulkvr6::Form::d_dd>;
using OneInputEntry = tulkvr6::Signature<tulkvr6::Form::d_d>;
using tulkvr6::water::kTraits;
using tulkvr6::water::Property;

constexpr double kBarPerMPa = 10.0;
constexpr double kKelvinAtZeroCelsius = 273.15;

using tulkvr6::benchmarks::around;

void entry_pt(benchmark::State& state, int ordinal, double p_bar, double t_celsius) {
  const auto entry = reinterpret_cast<TwoInputEntry*>(TULKVR6_EXPORTS[ordinal]);
  around(state, p_bar, t_celsius, entry);
}

void entry_of_one(benchmark::State& state, int ordinal, double x) {
  const auto entry = reinterpret_cast<OneInputEntry*>(TULKVR6_EXPORTS[ordinal]);
  around(state, x, 0.0, [entry](double a, double) { return entry(a); });
}

void equation_saturation_pressure(benchmark::State& state, double t_celsius) {
  around(state, t_celsius, 0.0, [](double t, double) {
    return if97::saturation_pressure(t + kKelvinAtZeroCelsius) * kBarPerMPa;
  });
}

void equation_saturation_temperature(benchmark::State& state, double p_bar) {
  around(state, p_bar, 0.0, [](double p, double) {
    return if97::saturation_temperature(p / kBarPerMPa) - kKelvinAtZeroCelsius;
  });
}

// The states: region 1 at 50 bar, 100 C; region 2 at 5 bar, 300 C; region 5
// at 50 bar, 1200 C; saturation at 100 C and at 10 bar.
// One pair: the entry, and the equation of the region to the order that
// the entry asks of it for the property.
#define TULKVR6_PAIR(name, ordinal, property, region, member, p, t)                       \
  void entry_##name(benchmark::State& state) { entry_pt(state, ordinal, p, t); }          \
  BENCHMARK(entry_##name);                                                                \
  void equation_##name(benchmark::State& state) {                                         \
    around(state, p, t, [](double p_bar, double t_celsius) {                              \
      constexpr auto kOrder = kTraits<Property::property>.order_at_pt;                       \
      return if97::region<kOrder>(p_bar / kBarPerMPa, t_celsius + kKelvinAtZeroCelsius)    \
          .member;                                                                        \
    });                                                                                   \
  }                                                                                       \
  BENCHMARK(equation_##name)
TULKVR6_PAIR(h1, 107, H, region1, h, 50.0, 100.0);
TULKVR6_PAIR(s1, 106, S, region1, s, 50.0, 100.0);
TULKVR6_PAIR(cp1, 108, CP, region1, cp, 50.0, 100.0);
TULKVR6_PAIR(w1, 110, W, region1, w, 50.0, 100.0);
TULKVR6_PAIR(h2, 116, H, region2, h, 5.0, 300.0);
TULKVR6_PAIR(s2, 115, S, region2, s, 5.0, 300.0);
TULKVR6_PAIR(cp2, 117, CP, region2, cp, 5.0, 300.0);
TULKVR6_PAIR(w2, 119, W, region2, w, 5.0, 300.0);
TULKVR6_PAIR(h5, 145, H, region5, h, 50.0, 1200.0);
TULKVR6_PAIR(s5, 144, S, region5, s, 50.0, 1200.0);
TULKVR6_PAIR(cp5, 146, CP, region5, cp, 50.0, 1200.0);
TULKVR6_PAIR(w5, 148, W, region5, w, 50.0, 1200.0);
// The same states through the entries that find the region (kvrHPT, ...),
// against the region's equation alone: these pay for the region finder.
TULKVR6_PAIR(hpt1, 6, H, region1, h, 50.0, 100.0);
TULKVR6_PAIR(spt1, 5, S, region1, s, 50.0, 100.0);
TULKVR6_PAIR(cppt1, 7, CP, region1, cp, 50.0, 100.0);
TULKVR6_PAIR(wpt1, 9, W, region1, w, 50.0, 100.0);
TULKVR6_PAIR(hpt2, 6, H, region2, h, 5.0, 300.0);
TULKVR6_PAIR(spt2, 5, S, region2, s, 5.0, 300.0);
TULKVR6_PAIR(cppt2, 7, CP, region2, cp, 5.0, 300.0);
TULKVR6_PAIR(wpt2, 9, W, region2, w, 5.0, 300.0);
TULKVR6_PAIR(hpt5, 6, H, region5, h, 50.0, 1200.0);
TULKVR6_PAIR(spt5, 5, S, region5, s, 50.0, 1200.0);
TULKVR6_PAIR(cppt5, 7, CP, region5, cp, 50.0, 1200.0);
TULKVR6_PAIR(wpt5, 9, W, region5, w, 50.0, 1200.0);
#undef TULKVR6_PAIR
BENCHMARK_CAPTURE(entry_of_one, ps, 169, 100.0)->Name("entry_ps");
BENCHMARK_CAPTURE(equation_saturation_pressure, ps, 100.0)->Name("equation_ps");
BENCHMARK_CAPTURE(entry_of_one, ts, 171, 10.0)->Name("entry_ts");
BENCHMARK_CAPTURE(equation_saturation_temperature, ts, 10.0)->Name("equation_ts");

}  // namespace

BENCHMARK_MAIN();
