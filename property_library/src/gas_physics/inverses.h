// The gas inverses on the one bracketed Newton solver: the temperature of
// a rising h or s, and the pressure of an s in chemical equilibrium. Each
// stops when its residual is within the caller's allowance or, whatever
// that is, has reached the rounding level of the equations and stopped
// shrinking (or a step reaches round-off there). They read no settings and
// report nothing: the caller passes the allowance and the steps in, the
// values through its own functions, and decides what the outcome means.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "gas_physics/chemical_equilibrium.h"
#include "solvers/bracketed_newton.h"
#include "solvers/progress.h"

namespace tulkvr6::gases {

struct InverseStop {
  double allowed;  // the largest residual that matches, in the value's unit
  int max_steps;
};

// A residual of a gas's h or s at the rounding level of the equations and
// of the equilibrium composition: relative to the value's size, which the
// value itself or its slope times the unknown gives (h and s pass through 0
// at the reference state).
inline bool residual_at_round_off(double residual, double target, double size) noexcept {
  return std::fabs(residual) <= 1e-12 * (std::fabs(target) + std::fabs(size));
}

// The temperature (K) in [low, high] where value(T) = target, value rising
// with slope(T), and at_low = value(low) < target < at_high = value(high).
// A bracket closed to round-off on a larger residual (no_root) is where the
// data's two polynomials meet with a step of their own: the target lies in
// that step, at that temperature.
template <typename Value, typename Slope>
solvers::Root rising_temperature(double target, double low, double high, double at_low,
                                 double at_high, Value&& value, Slope&& slope,
                                 InverseStop stop) noexcept {
  solvers::RoundOffFloor round_off_floor;
  double size = 0.0;  // of the value at the last T: its slope times T
  const auto sample = [&](double T) noexcept {
    const double f = value(T) - target;
    // A match ends the search: no step is taken from it, so no slope.
    if (std::fabs(f) <= stop.allowed) return solvers::Sample{f, 0.0, true};
    const double rate = slope(T);
    size = rate * T;
    const bool at_floor = round_off_floor.reached(f, residual_at_round_off(f, target, size));
    return solvers::Sample{f, rate, at_floor};
  };
  // h is nearly straight in T, and s bends gently: the start interpolates
  // between the ends' values.
  const double start = low + (high - low) * (target - at_low) / (at_high - at_low);
  return solvers::bracketed_newton(
      sample, low, high, start, stop.max_steps,
      [&](double residual) noexcept { return residual_at_round_off(residual, target, size); });
}

// The pressure (bar, as the root's x) where the entropy in chemical
// equilibrium at one temperature is `target`. s falls with p at the rate
// (ds/dln p)_T = -p (dv/dT)_p, which includes the shift of the composition:
// the solver runs in ln p over the pressures a double holds, from the full
// Newton step off the equilibrium at 1 bar (exact where the composition
// does not shift with p). equilibrium_at(p, state) gives the equilibrium at
// p, or false, which ends the search with no_root (the caller knows why);
// otherwise no_root means that no pressure a double holds has the value.
template <typename EquilibriumAt>
solvers::Root equilibrium_pressure_of_entropy(double target, const EquilibriumState& at_one_bar,
                                              EquilibriumAt&& equilibrium_at,
                                              InverseStop stop) noexcept {
  constexpr double kLowest = -708.3964185322641;  // ln of the smallest normal double
  constexpr double kHighest = 709.782712893384;   // ln of the largest double
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const double start = std::clamp(
      (at_one_bar.s - target) / (at_one_bar.gas_constant * at_one_bar.expansion), kLowest, kHighest);
  solvers::RoundOffFloor round_off_floor;
  double size = 0.0;  // the rate of s with ln p at the last pressure
  // The residual target - s rises with ln p.
  const auto sample = [&](double ln_p) noexcept {
    EquilibriumState e;
    if (!equilibrium_at(std::exp(ln_p), e)) return solvers::Sample{kNaN, kNaN, false};
    const double f = target - e.s;
    size = e.gas_constant * e.expansion;
    const bool at_floor = round_off_floor.reached(f, residual_at_round_off(f, target, size));
    return solvers::Sample{f, size, std::fabs(f) <= stop.allowed || at_floor};
  };
  const solvers::Root root = solvers::bracketed_newton(
      sample, kLowest, kHighest, start, stop.max_steps,
      [&](double residual) noexcept { return residual_at_round_off(residual, target, size); });
  return {std::exp(root.x), root.outcome};
}

}  // namespace tulkvr6::gases
