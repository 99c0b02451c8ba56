// The states from (p, h) and from (p, s): the region is found on the isobar
// (or named by the entry's qualifier), the temperature is solved on its
// forward equation until it gives h or s back, and between the saturated
// phases the state is two-phase with t = t_s(p). Library units; on failure
// the error is set and nothing is returned.
#pragma once

#include <optional>

#include "water/refinement.h"
#include "water/solved_state.h"

namespace tulkvr6::water {

// The equation an entry of a given pair solves on: the one of the region
// found, or the one its qualifier names (2a, 2b, 2c are region 2 within
// that subregion's range).
enum class Qualifier { found, region1, region2, region2a, region2b, region2c, region3, region5 };

// The IF97 region whose equation a qualifier names (2 for the subregions);
// the region found is not one.
inline int region_of(Qualifier qualifier) noexcept {
  switch (qualifier) {
    case Qualifier::region1: return 1;
    case Qualifier::region3: return 3;
    case Qualifier::region5: return 5;
    default: return 2;
  }
}

// Q is Quantity::h or Quantity::s; y is h in kJ/kg or s in kJ/(kg K).
// needed: the order of the state's members the caller reads (a first-order
// state spares the second derivatives at the end).
template <Quantity Q>
std::optional<SolvedState> state_p_given(Qualifier qualifier, double p_bar, double y,
                                         if97::Order needed = if97::Order::second) noexcept;

// The same with an iteration control of the caller's (an outer iteration
// that needs its inner one tighter than the settings).
template <Quantity Q>
std::optional<SolvedState> state_p_given(Qualifier qualifier, double p_bar, double y,
                                         const if97::IterationControl& control,
                                         if97::Order needed) noexcept;

// T in degrees Celsius as the state of state_p_given gives it (the
// two-phase mean included), NaN with the error set on failure. In the
// common case, where one Newton step from the backward equation already
// matches y inside the region, no solved state is built.
template <Quantity Q>
double temperature_p_given(Qualifier qualifier, double p_bar, double y) noexcept;

// The region of (p, y) without solving for T: 1, 2, 3, 5, 4 two-phase, or
// 0 where it is refused (error set); outside: whether because (p, y) lies
// outside every region, rather than the saturated phases on the isobar not
// converging.
struct RegionFound {
  int region;
  bool outside;
};
template <Quantity Q>
RegionFound region_p_given(double p_bar, double y) noexcept;

}  // namespace tulkvr6::water
