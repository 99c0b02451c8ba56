// The IF97 state of the water and steam entries, from their arguments in
// library units. Each function checks the range (ranges.h), computes, and on
// failure sets the last error and returns nothing. Arguments have passed the
// input checks (finite, positive pressure or density) before.
#pragma once

#include <cmath>
#include <optional>

#include "if97/if97.h"
#include "water/equation.h"
#include "water/ranges.h"
#include "water/units.h"

namespace tulkvr6::water {

// Region 3 from (p, t): the iteration from the backward equation, then
// from the start density of the phase; sets the error when both fail.
template <if97::Order O>
std::optional<if97::State> region3_pt(double p_bar, double t_celsius) noexcept;

// (p, t) by the equation named, filled to the derivative order O; the
// range checks are the caller's.
template <if97::Order O, Equation E>
std::optional<if97::State> by_equation(double p_bar, double t_celsius) noexcept {
  const double p_mpa = megapascal(p_bar);
  const double temperature = kelvin(t_celsius);
  if constexpr (E == Equation::region1) return if97::region1<O>(p_mpa, temperature);
  if constexpr (E == Equation::region2) return if97::region2<O>(p_mpa, temperature);
  // Region 3's cp needs every second derivative: its transport state is a full
  // one; its v is the root of the iteration, its volume state a first-order one.
  if constexpr (E == Equation::region3) {
    constexpr if97::Order kOrder = O == if97::Order::transport ? if97::Order::second
                                   : O == if97::Order::volume  ? if97::Order::first
                                                               : O;
    return region3_pt<kOrder>(p_bar, t_celsius);
  }
  if constexpr (E == Equation::region5) return if97::region5<O>(p_mpa, temperature);
  if constexpr (E == Equation::metastable) return if97::region2_metastable<O>(p_mpa, temperature);
  static_assert(E != Equation::found);
}

// An equation taken far beyond its range (CHECKRANGEMODE 0) can give a
// specific volume that is not positive: no state at all, an error in every
// mode. Sets that error.
void report_no_state(const char* equation, double p_bar, double t_celsius, double v) noexcept;

// The name of an equation as the range table gives it ("region 2"). Not a
// template: Clang 14 refuses a template argument inside an immediate call.
constexpr const char* equation_name(Equation equation) noexcept {
  using validity::Scope;
  using validity::Variable;
  switch (equation) {
    case Equation::region1: return validity::range(Scope::region1, Variable::temperature).name;
    case Equation::region2: return validity::range(Scope::region2, Variable::temperature).name;
    case Equation::region3: return validity::range(Scope::region3, Variable::temperature).name;
    case Equation::region5: return validity::range(Scope::region5, Variable::temperature).name;
    default: break;
  }
  return validity::range(Scope::metastable, Variable::temperature).name;
}

// The state by the equation, or none where its volume is not positive.
// Inline, with one named result, so that the state is built once in the
// caller's storage and not copied through a call.
template <if97::Order O, Equation E>
std::optional<if97::State> state_of_equation(double p_bar, double t_celsius) noexcept {
  std::optional<if97::State> state = by_equation<O, E>(p_bar, t_celsius);
  if (state && !(state->v > 0.0) && !std::isnan(state->v)) {
    report_no_state(equation_name(E), p_bar, t_celsius, state->v);
    state.reset();
  }
  return state;
}

// (p, t) by the equation of the region found, or by the one named, with the
// range checks; filled to the derivative order O (if97::Order). Inline, so
// that an entry goes straight to its equation.
template <if97::Order O, Equation E>
std::optional<if97::State> state_pt(double p_bar, double t_celsius) noexcept {
  if (!above_absolute_zero(t_celsius)) return std::nullopt;
  if constexpr (E == Equation::found) {
    switch (region_of(p_bar, t_celsius)) {
      case 1: return state_of_equation<O, Equation::region1>(p_bar, t_celsius);
      case 2: return state_of_equation<O, Equation::region2>(p_bar, t_celsius);
      case 3: return by_equation<O, Equation::region3>(p_bar, t_celsius);
      case 5: return state_of_equation<O, Equation::region5>(p_bar, t_celsius);
      default: return std::nullopt;  // outside IF97, the error is set
    }
  } else {
    if (!admits(E, p_bar, t_celsius)) return std::nullopt;
    return state_of_equation<O, E>(p_bar, t_celsius);
  }
}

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
