// The state that an entry finds from a pair other than (p, t): one phase in
// an IF97 region, or two phases on the saturation line with the vapour
// fraction that the given pair implies. Every property code reads it.
#pragma once

#include <optional>

#include "core/failure_value.h"
#include "if97/if97.h"
#include "water/property.h"

namespace tulkvr6::water {

inline constexpr int kTwoPhaseRegion = 4;

struct SolvedState {
  int region;                  // 1, 2, 3, 5; kTwoPhaseRegion on the saturation line
  if97::State single;          // one phase: the state itself
  if97::SaturatedPair pair;    // two phases: the saturated phases ...
  double x;                    // ... and the vapour fraction
};

inline SolvedState one_phase(int region, const if97::State& state) noexcept {
  return SolvedState{region, state, {}, 0.0};
}
inline SolvedState two_phase(const if97::SaturatedPair& pair, double x) noexcept {
  return SolvedState{kTwoPhaseRegion, {}, pair, x};
}

// The vapour fraction outside the two-phase region: 0 on the liquid side,
// 1 on the vapour side; in region 3 the side of the critical density.
inline double single_phase_fraction(const SolvedState& s) noexcept {
  if (s.region == 1) return 0.0;
  if (s.region == 3) return 1.0 / s.single.v > if97::kCriticalDensity ? 0.0 : 1.0;
  return 1.0;
}

inline double vapour_fraction_of(const SolvedState& s) noexcept {
  return s.region == kTwoPhaseRegion ? s.x : single_phase_fraction(s);
}

// The property code P at the state: the mass-weighted mean of the two
// saturated phases in the two-phase region (of v for density).
template <Property P>
double value_of(const SolvedState& s) noexcept {
  return s.region == kTwoPhaseRegion ? two_phase_mean<P>(s.pair, s.x) : select<P>(s.single);
}


}  // namespace tulkvr6::water
