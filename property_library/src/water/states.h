// The IF97 state of the water and steam entries, from their arguments in
// library units. Each function checks the range (ranges.h), computes, and on
// failure sets the last error and returns nothing. Arguments have passed the
// input checks (finite, positive pressure or density) before.
#pragma once

#include <optional>

#include "if97/if97.h"
#include "water/equation.h"

namespace tulkvr6::water {

// (p, t) by the equation of the region found, or by the one named; filled
// to the derivative order O (if97::Order).
template <if97::Order O>
std::optional<if97::State> state_pt(Equation equation, double p_bar, double t_celsius) noexcept;

// Region 3 from (rho, t).
template <if97::Order O>
std::optional<if97::State> state_rho_t(double rho, double t_celsius) noexcept;

// Region 3 from (p, t), by Newton's method on the basic equation started at
// rho0 (kg/m^3): the state whose density lies nearest to rho0. First order:
// its entry returns the density.
std::optional<if97::State> state_region3_from(double p_bar, double t_celsius, double rho0) noexcept;

// Saturated liquid and vapour at t.
std::optional<if97::SaturatedPair> saturated_pair(double t_celsius) noexcept;

// The saturated phase of a pair.
inline const if97::State& phase_of(const if97::SaturatedPair& pair, Phase phase) noexcept {
  return phase == Phase::liquid ? pair.liquid : pair.vapour;
}

}  // namespace tulkvr6::water
