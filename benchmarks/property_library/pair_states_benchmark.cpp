// The states from (p, h), (p, s) and (h, s) and one expansion, through the
// export table, refined to TOLERANCE as every caller gets them, with the
// error check that the gateway makes after each call. Each loop walks a few
// states of one region, so that no single point is timed alone.
#include <benchmark/benchmark.h>

#include <array>

#include "exports/entry_forms.h"
#include "exports/export_table.h"

namespace {

using TwoInputEntry = tulkvr6::Signature<tulkvr6::Form::d_dd>;
using ExpansionEntry = tulkvr6::Signature<tulkvr6::Form::d_dddd>;
using CodeEntry = tulkvr6::Signature<tulkvr6::Form::i_v>;

template <typename Entry>
Entry* at(int ordinal) {
  return reinterpret_cast<Entry*>(TULKVR6_EXPORTS[ordinal]);
}

struct Pair {
  double a, b;
};

void pair_entry(benchmark::State& state, int ordinal, std::array<Pair, 4> pairs) {
  TwoInputEntry* entry = at<TwoInputEntry>(ordinal);
  CodeEntry* last_error = at<CodeEntry>(236);
  int i = 0;
  for (auto _ : state) {
    const Pair& p = pairs[i++ & 3];
    benchmark::DoNotOptimize(entry(p.a, p.b));
    benchmark::DoNotOptimize(last_error());
  }
  if (last_error() != 0) state.SkipWithError("the entry reported an error");
}

void expansion(benchmark::State& state) {
  ExpansionEntry* entry = at<ExpansionEntry>(58);  // kvrHEXPANSIONPTPEFF
  CodeEntry* last_error = at<CodeEntry>(236);
  const double steps[4] = {0.0, 0.5, 1.0, 1.5};
  int i = 0;
  for (auto _ : state) {
    const double step = steps[i++ & 3];
    benchmark::DoNotOptimize(entry(100.0 + step, 500.0 + step, 5.0, 0.85));
    benchmark::DoNotOptimize(last_error());
  }
  if (last_error() != 0) state.SkipWithError("the entry reported an error");
}

constexpr int kTPH = 29, kTPS = 30, kT1PH = 151, kT1PS = 152, kT2PH = 159, kT2PS = 160,
              kT3PH = 161, kT3PS = 162, kXPH = 301, kPHS = 262, kTHS = 263, kP1HS = 254,
              kP2HS = 256, kP3HS = 258, kXHS = 300, kXPS = 302;

// (p bar, h kJ/kg) and (p bar, s kJ/(kg K)) of region 1 (50 bar, 100 .. 115 °C),
// region 2 (5 bar, 300 .. 315 °C) and region 3 (250 bar, 380 .. 395 °C).
constexpr std::array<Pair, 4> kRegion1Ph{{{50, 422.7}, {50.5, 427.0}, {51, 431.2}, {51.5, 435.4}}};
constexpr std::array<Pair, 4> kRegion2Ph{{{5, 3064.6}, {5.5, 3074.0}, {6, 3083.0}, {6.5, 3092.0}}};
constexpr std::array<Pair, 4> kRegion3Ph{{{250, 1800}, {252, 1850}, {254, 1900}, {256, 1950}}};
constexpr std::array<Pair, 4> kRegion1Ps{{{50, 1.30}, {50.5, 1.31}, {51, 1.32}, {51.5, 1.33}}};
constexpr std::array<Pair, 4> kRegion2Ps{{{5, 7.46}, {5.5, 7.47}, {6, 7.48}, {6.5, 7.49}}};
constexpr std::array<Pair, 4> kRegion3Ps{{{250, 4.0}, {252, 4.05}, {254, 4.1}, {256, 4.15}}};
constexpr std::array<Pair, 4> kTwoPhasePh{{{10, 1500}, {10.5, 1600}, {11, 1700}, {11.5, 1800}}};
// States that cost many times the common case where a location's first
// guess is wrong: region 3b 10-20 K below B23 (where region 2's backward T,
// extrapolated, names region 2), region 3 below the critical pressure next
// to the critical point, and two-phase at 150 bar (where region 1's
// backward T, extrapolated, names region 1).
constexpr std::array<Pair, 4> kRegion3bBandPh{
    {{250, 2328.37}, {230, 2312.40}, {270, 2357.17}, {240, 2379.40}}};
constexpr std::array<Pair, 4> kRegion3bBandPs{
    {{250, 4.7642}, {230, 4.7529}, {270, 4.7950}, {240, 4.8483}}};
constexpr std::array<Pair, 4> kNearCriticalPh{
    {{215, 2309.81}, {216, 2312.04}, {217, 2314.23}, {218, 2316.40}}};
constexpr std::array<Pair, 4> kTwoPhase150Ps{{{150, 4.0}, {150.5, 4.3}, {151, 4.6}, {151.5, 4.9}}};
constexpr std::array<Pair, 4> kTwoPhase150Hs{
    {{1810.3, 4.0097}, {2010.4, 4.335}, {2210.6, 4.6603}, {2410.7, 4.9855}}};
// (h, s) of the same three regions.
constexpr std::array<Pair, 4> kRegion1Hs{{{422.7, 1.30}, {427, 1.31}, {431.2, 1.32}, {435.4, 1.33}}};
constexpr std::array<Pair, 4> kRegion2Hs{{{3064.6, 7.46}, {3074, 7.47}, {3083, 7.48}, {3092, 7.49}}};
constexpr std::array<Pair, 4> kRegion3Hs{{{1700, 3.8}, {2000, 4.2}, {2100, 4.3}, {2400, 4.7}}};
// (h, s) that the iteration over isobars finds: region 5 (10 bar, 1000 ..
// 1015 °C) and two-phase (10 .. 11.5 bar, x = 0.5 .. 0.65).
constexpr std::array<Pair, 4> kRegion5Hs{
    {{4639.9, 8.915}, {4652.2, 8.903}, {4664.5, 8.891}, {4676.8, 8.88}}};
constexpr std::array<Pair, 4> kTwoPhaseHs{
    {{1769.9, 4.362}, {1875.9, 4.584}, {1980.9, 4.803}, {2085.0, 5.018}}};

BENCHMARK_CAPTURE(pair_entry, T1PH, kT1PH, kRegion1Ph);
BENCHMARK_CAPTURE(pair_entry, T2PH, kT2PH, kRegion2Ph);
BENCHMARK_CAPTURE(pair_entry, T3PH, kT3PH, kRegion3Ph);
BENCHMARK_CAPTURE(pair_entry, TPH_region1, kTPH, kRegion1Ph);
BENCHMARK_CAPTURE(pair_entry, TPH_region2, kTPH, kRegion2Ph);
BENCHMARK_CAPTURE(pair_entry, TPH_region3, kTPH, kRegion3Ph);
BENCHMARK_CAPTURE(pair_entry, T1PS, kT1PS, kRegion1Ps);
BENCHMARK_CAPTURE(pair_entry, T2PS, kT2PS, kRegion2Ps);
BENCHMARK_CAPTURE(pair_entry, T3PS, kT3PS, kRegion3Ps);
BENCHMARK_CAPTURE(pair_entry, TPS_region1, kTPS, kRegion1Ps);
BENCHMARK_CAPTURE(pair_entry, TPS_region2, kTPS, kRegion2Ps);
BENCHMARK_CAPTURE(pair_entry, TPS_region3, kTPS, kRegion3Ps);
BENCHMARK_CAPTURE(pair_entry, XPH_two_phase, kXPH, kTwoPhasePh);
BENCHMARK_CAPTURE(pair_entry, P1HS, kP1HS, kRegion1Hs);
BENCHMARK_CAPTURE(pair_entry, P2HS, kP2HS, kRegion2Hs);
BENCHMARK_CAPTURE(pair_entry, P3HS, kP3HS, kRegion3Hs);
BENCHMARK_CAPTURE(pair_entry, PHS_region1, kPHS, kRegion1Hs);
BENCHMARK_CAPTURE(pair_entry, PHS_region2, kPHS, kRegion2Hs);
BENCHMARK_CAPTURE(pair_entry, THS_region3, kTHS, kRegion3Hs);
BENCHMARK_CAPTURE(pair_entry, PHS_region5, kPHS, kRegion5Hs);
BENCHMARK_CAPTURE(pair_entry, XHS_two_phase, kXHS, kTwoPhaseHs);
BENCHMARK_CAPTURE(pair_entry, TPH_region3b_band, kTPH, kRegion3bBandPh);
BENCHMARK_CAPTURE(pair_entry, TPS_region3b_band, kTPS, kRegion3bBandPs);
BENCHMARK_CAPTURE(pair_entry, TPH_near_critical, kTPH, kNearCriticalPh);
BENCHMARK_CAPTURE(pair_entry, XPS_two_phase_150bar, kXPS, kTwoPhase150Ps);
BENCHMARK_CAPTURE(pair_entry, XHS_two_phase_150bar, kXHS, kTwoPhase150Hs);
BENCHMARK(expansion);

}  // namespace

BENCHMARK_MAIN();
