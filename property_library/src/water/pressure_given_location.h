// Where the state of (p, h) or (p, s) lies: the region, and the bracket of
// temperatures its equation is solved on, or the two-phase state itself; the
// range checks of the pair are made here. For the one translation unit of
// the solver (states_pressure_given.cpp), on whose every call it lies: in an
// unnamed namespace, so that its functions have that unit's internal linkage
// and are inlined there as if written in it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "core/last_error.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "if97/backward/backward.h"
#include "if97/if97.h"
#include "ranges/range_table.h"
#include "water/equation.h"
#include "water/gibbs_state.h"
#include "water/input_checks.h"
#include "water/iteration_settings.h"
#include "water/ranges.h"
#include "water/refinement.h"
#include "water/solved_state.h"
#include "water/states.h"
#include "water/states_pressure_given.h"
#include "water/units.h"

namespace tulkvr6::water {
namespace {

using if97::Order;

using validity::range;
using validity::Scope;
using validity::Variable;

// Below the lowest pressure of the saturation line no liquid exists; below
// the lowest of the B23 line (p_s(623.15 K)) the saturated phases are those
// of regions 1 and 2.
constexpr double kTriplePressure = range(Scope::saturation, Variable::pressure).low;  // MPa
constexpr double kRegion13Pressure = range(Scope::b23, Variable::pressure).low;      // MPa
constexpr double kB2bcLowestPressure = range(Scope::b2bc, Variable::pressure).low;   // MPa

// Ends of the brackets that are only a change of equation, not of phase,
// are widened by kEquationSwitchMargin (equation.h), so that a solution in
// the small gap that the inconsistency of two equations leaves at their
// boundary is still found.

template <Quantity Q>
Argument given(double y) noexcept {
  if constexpr (Q == Quantity::h) return {"h", "kJ/kg", y};
  else return {"s", "kJ/(kg K)", y};
}

template <Quantity Q>
double first_order(Equation equation, double p, double T) noexcept {
  return quantity<Q>(gibbs_state<Order::first>(equation, p, T));
}

// Where the solution lies: an equation and a bracket to solve on, or the
// two-phase region, whose state (done) the location leaves in the caller's
// slot; region 0 when it refuses (p, y), with the error set and its code as
// refusal: kOutOfRange where (p, y) lies outside, kNotConverged where the
// saturated phases on the isobar did not converge. It carries no state
// itself, so the common case never builds nor copies a saturated pair.
struct Location {
  int region;
  Equation equation;
  TemperatureBracket bracket;
  bool start_is_backward;  // the bracket starts at the backward equation's T
  // Where the range check of y was skipped, the solution stands only
  // between these temperatures; outside them the location is made in full.
  double trusted_low = 0.0;
  double trusted_high = std::numeric_limits<double>::infinity();
  ErrorCode refusal = ErrorCode::kNone;
};
// Filled only where the location is two-phase. A plain struct, not an
// optional: an empty optional of this size is zeroed in full wherever it is
// made, which the common case should not pay.
using TwoPhaseSlot = SolvedState;

// The start by linear interpolation of y between the bracket's ends.
TemperatureBracket between(double T_low, double y_low, double T_high, double y_high, double y,
                           double widen_low, double widen_high) noexcept {
  const double fraction = y_high != y_low ? (y - y_low) / (y_high - y_low) : 0.5;
  const double start = T_low + std::clamp(fraction, 0.0, 1.0) * (T_high - T_low);
  return {T_low - widen_low, T_high + widen_high, start};
}

// "region 2 at p = 50 bar", for the texts of the range checks.
struct RangeName {
  char text[96];
};
RangeName at_pressure(const char* range, double p) noexcept {
  RangeName name;
  std::snprintf(name.text, sizeof name.text, "%s at p = %s bar", range,
                number_text(bar(p)).c_str());
  return name;
}

// The text is made only for a value outside: a check that passes costs a
// comparison.
template <Quantity Q>
bool within_at(double y, double low, double high, const char* range, double p) noexcept {
  if (validity::contains(low, high, y)) return true;
  return within(given<Q>(y), low, high, at_pressure(range, p).text);
}

template <Quantity Q>
std::optional<SolvedState> saturated_mixture(double Ts, double y) noexcept {
  const auto pair = saturated_pair(celsius(Ts));
  if (!pair) return std::nullopt;
  const double liquid = quantity<Q>(pair->liquid);
  const double vapour = quantity<Q>(pair->vapour);
  const double x = std::clamp((y - liquid) / (vapour - liquid), 0.0, 1.0);
  return two_phase(*pair, x);
}

// The saturated phases of region 3 at p itself: the two branches of its
// basic equation at T_s(p), which the (p, t) entries meet on either side of
// the line; started from the phase equilibrium at T_s(p).
std::optional<if97::SaturatedPair> saturated_pair_at(double p, double Ts) noexcept {
  const auto equilibrium = saturated_pair(celsius(Ts));
  if (!equilibrium) return std::nullopt;
  const if97::IterationControl control = iteration_control();
  const auto liquid = if97::region3_p_T_from<Order::second>(p, Ts, 1.0 / equilibrium->liquid.v, control);
  const auto vapour = if97::region3_p_T_from<Order::second>(p, Ts, 1.0 / equilibrium->vapour.v, control);
  if (liquid && vapour) return if97::SaturatedPair{*liquid, *vapour};
  report_error(ErrorCode::kNotConverged,
               "the saturated phases of region 3 at p = %s bar did not converge within "
               "MAXITERATION = %d steps",
               number_text(bar(p)).c_str(), call_settings().max_iteration());
  return std::nullopt;
}

// The backward equation of the region (of the qualifier's subregion of
// region 2) as the start of the refinement; NaN for region 5, which has
// none.
template <Quantity Q>
double backward_temperature(Qualifier qualifier, int region, double p, double y) noexcept {
  constexpr bool by_h = Q == Quantity::h;
  switch (region) {
    case 1:
      return by_h ? if97::region1_temperature_ph(p, y) : if97::region1_temperature_ps(p, y);
    case 2:
      switch (qualifier) {
        case Qualifier::region2a:
          return by_h ? if97::region2a_temperature_ph(p, y) : if97::region2a_temperature_ps(p, y);
        case Qualifier::region2b:
          return by_h ? if97::region2b_temperature_ph(p, y) : if97::region2b_temperature_ps(p, y);
        case Qualifier::region2c:
          return by_h ? if97::region2c_temperature_ph(p, y) : if97::region2c_temperature_ps(p, y);
        default:
          return by_h ? if97::region2_temperature_ph(p, y) : if97::region2_temperature_ps(p, y);
      }
    case 3:
      return by_h ? if97::region3_temperature_ph(p, y) : if97::region3_temperature_ps(p, y);
    default:
      return kNaN;
  }
}

Location outside(ErrorCode refusal = ErrorCode::kOutOfRange) noexcept {
  Location where{0, Equation::found, {}, false};
  where.refusal = refusal;
  return where;
}
Location solve_in(int region, Equation equation, TemperatureBracket bracket) noexcept {
  return Location{region, equation, bracket, false};
}
// A bracket whose start the location took from the backward equation of
// the region (of the qualifier), which the solve then need not evaluate
// again.
Location solve_from_backward(int region, Equation equation, TemperatureBracket bracket) noexcept {
  return Location{region, equation, bracket, true};
}
Location mixture(TwoPhaseSlot& slot, const std::optional<SolvedState>& state) noexcept {
  if (!state) return outside(ErrorCode::kNotConverged);
  slot = *state;
  return Location{kTwoPhaseRegion, Equation::found, {}, false};
}

bool pressure_within(Scope scope, double p) noexcept {
  switch (scope) {
    case Scope::region1: return within(range(Scope::region1, Variable::pressure), bar(p));
    case Scope::region2: return within(range(Scope::region2, Variable::pressure), bar(p));
    case Scope::region5: return within(range(Scope::region5, Variable::pressure), bar(p));
    default: return within(range(Scope::if97, Variable::pressure), bar(p));
  }
}

// Regions 2 and 5 above the lower end T_low (y_low there) of region 2.
template <Quantity Q>
Location vapour_side(double p, double y, double T_low, double y_low, double widen_low,
                     bool shortcut) noexcept {
  const double T2 = if97::kRegion2MaxTemperature;
  // Well inside region 2 by its backward equation (good to millikelvins),
  // the upper end needs no check.
  const double T_backward = backward_temperature<Q>(Qualifier::found, 2, p, y);
  if (shortcut && T_backward > T_low && T_backward < T2 - kEquationSwitchMargin) {
    return solve_from_backward(2, Equation::region2,
                    {T_low - widen_low, T2 + kEquationSwitchMargin, T_backward});
  }
  const double y2_max = first_order<Q>(Equation::region2, p, T2);
  if (y <= y2_max) {
    return solve_in(2, Equation::region2,
                    between(T_low, y_low, T2, y2_max, y, widen_low, kEquationSwitchMargin));
  }
  if (!validity::contains(range(Scope::region5, Variable::pressure),
                          validity::to_release_units(Variable::pressure, bar(p)))) {
    within_at<Q>(y, y_low, y2_max, "IF97 (region 5 ends at 500 bar)", p);
    return outside();
  }
  const double y5_low = first_order<Q>(Equation::region5, p, T2);
  const double y5_high = first_order<Q>(Equation::region5, p, if97::kRegion5MaxTemperature);
  if (!within_at<Q>(y, y_low, y5_high, "IF97", p)) return outside();
  return solve_in(5, Equation::region5,
                  between(T2, y5_low, if97::kRegion5MaxTemperature, y5_high, y,
                          kEquationSwitchMargin, 0.0));
}

// Region 3 and its part of the two-phase region, between region 1 (y1 at
// 623.15 K) and region 2 (y at T_B23(p)).
template <Quantity Q>
Location region3_side(double p, double y, double y1_top, double T_b23, double y_b23,
                      TwoPhaseSlot& slot) noexcept {
  const double T13 = if97::kRegion13Temperature;
  if (p >= if97::kCriticalPressure) {
    return solve_in(3, Equation::region3,
                    between(T13, y1_top, T_b23, y_b23, y, kEquationSwitchMargin,
                            kEquationSwitchMargin));
  }
  const double Ts = if97::saturation_temperature(p);
  const auto pair = saturated_pair_at(p, Ts);
  if (!pair) return outside(ErrorCode::kNotConverged);
  const double liquid = quantity<Q>(pair->liquid);
  const double vapour = quantity<Q>(pair->vapour);
  if (y < liquid) {
    return solve_in(3, Equation::region3, between(T13, y1_top, Ts, liquid, y, kEquationSwitchMargin, 0.0));
  }
  if (y <= vapour) {
    const double x = vapour > liquid ? std::clamp((y - liquid) / (vapour - liquid), 0.0, 1.0) : 0.0;
    return mixture(slot, two_phase(*pair, x));
  }
  return solve_in(3, Equation::region3, between(Ts, vapour, T_b23, y_b23, y, 0.0, kEquationSwitchMargin));
}

// Region 3 above the critical pressure, where the backward equation puts
// the state well inside, is solved at once, with neither y at the ends (a
// kelvin inside them y is beyond the values of the neighbouring equations
// at their boundaries, which differ from region 3's by hundredths of a
// kelvin's worth) nor the saturated phases (there are none).
constexpr double kRegion3TrustedLow = if97::kRegion13Temperature + kEquationSwitchMargin;

// That backward T, or NaN where the state is not that far inside.
template <Quantity Q>
double backward_well_inside_region3(double p, double y, double T_b23) noexcept {
  if (p < if97::kCriticalPressure) return kNaN;
  const double T = backward_temperature<Q>(Qualifier::found, 3, p, y);
  return T > kRegion3TrustedLow && T < T_b23 - kEquationSwitchMargin ? T : kNaN;
}

template <Quantity Q>
bool below_region3ab(double p, double y) noexcept {
  return y < (Q == Quantity::h ? if97::b3ab_enthalpy(p) : if97::kRegion3abEntropy);
}

// The bracket of the full location, whose solution stands only a kelvin
// inside its ends; outside them the location is made in full.
Location well_inside_region3(double T_backward, double T_b23) noexcept {
  return Location{3,
                  Equation::region3,
                  {if97::kRegion13Temperature - kEquationSwitchMargin,
                   T_b23 + kEquationSwitchMargin, T_backward},
                  true,
                  kRegion3TrustedLow,
                  T_b23 - kEquationSwitchMargin};
}

bool below_highest_pressure(double p) noexcept { return pressure_within(Scope::if97, p); }

template <Quantity Q>
Location locate_found(double p, double y, bool shortcut, TwoPhaseSlot& slot) noexcept {
  if (!below_highest_pressure(p)) return outside();
  const double T0 = if97::kMinTemperature;
  const double T13 = if97::kRegion13Temperature;
  if (p < kTriplePressure) {
    const double y_low = first_order<Q>(Equation::region2, p, T0);
    if (!within_at<Q>(y, y_low, y, "IF97", p)) return outside();
    return vapour_side<Q>(p, y, T0, y_low, 0.0, shortcut);
  }
  const bool saturation_by_regions_1_2 = p <= kRegion13Pressure;
  const double Ts = saturation_by_regions_1_2 ? if97::saturation_temperature(p) : T13;
  if (shortcut) {
    // Where the backward equation of region 1 or 2 puts the state a kelvin
    // or more inside its region, no boundary value is needed: the state is
    // solved there at once. Where that guess is wrong the solve finds no
    // root in the bracket, and the location below is made in full.
    const double widen = saturation_by_regions_1_2 ? 0.0 : kEquationSwitchMargin;
    const double T1 = backward_temperature<Q>(Qualifier::found, 1, p, y);
    if (T1 > T0 + kEquationSwitchMargin && T1 < Ts - kEquationSwitchMargin) {
      return solve_from_backward(1, Equation::region1, {T0, Ts + widen, T1});
    }
    const double T_low = saturation_by_regions_1_2 ? Ts : if97::b23_temperature(p);
    // Below region 3's 3a | 3b boundary no state is of region 2: there
    // region 3's backward T is tried first.
    const bool region3_first = p >= if97::kCriticalPressure && below_region3ab<Q>(p, y);
    double T3 = region3_first ? backward_well_inside_region3<Q>(p, y, T_low) : kNaN;
    if (!std::isnan(T3)) return well_inside_region3(T3, T_low);
    const double T2 = backward_temperature<Q>(Qualifier::found, 2, p, y);
    if (T2 > T_low + kEquationSwitchMargin &&
        T2 < if97::kRegion2MaxTemperature - kEquationSwitchMargin) {
      return solve_from_backward(
          2, Equation::region2,
          {T_low - widen, if97::kRegion2MaxTemperature + kEquationSwitchMargin, T2});
    }
    T3 = region3_first ? kNaN : backward_well_inside_region3<Q>(p, y, T_low);
    if (!std::isnan(T3)) return well_inside_region3(T3, T_low);
  }
  const double y1_top = first_order<Q>(Equation::region1, p, Ts);
  if (y <= y1_top) {
    const double widen_high = saturation_by_regions_1_2 ? 0.0 : kEquationSwitchMargin;
    // Well above 0 °C by the backward equation, the lower end needs no check.
    const double T_backward = backward_temperature<Q>(Qualifier::found, 1, p, y);
    if (shortcut && T_backward > T0 + kEquationSwitchMargin && T_backward < Ts) {
      return solve_from_backward(1, Equation::region1, {T0, Ts + widen_high, T_backward});
    }
  }
  const double y_low = first_order<Q>(Equation::region1, p, T0);
  if (!within_at<Q>(y, y_low, y, "IF97", p)) return outside();
  if (y <= y1_top) {
    return solve_in(1, Equation::region1,
                    between(T0, y_low, Ts, y1_top, y, 0.0,
                            saturation_by_regions_1_2 ? 0.0 : kEquationSwitchMargin));
  }
  if (saturation_by_regions_1_2) {
    const double y_vapour = first_order<Q>(Equation::region2, p, Ts);
    if (y < y_vapour) return mixture(slot, saturated_mixture<Q>(Ts, y));
    return vapour_side<Q>(p, y, Ts, y_vapour, 0.0, shortcut);
  }
  const double T_b23 = if97::b23_temperature(p);
  const double y_b23 = first_order<Q>(Equation::region2, p, T_b23);
  if (y < y_b23) return region3_side<Q>(p, y, y1_top, T_b23, y_b23, slot);
  return vapour_side<Q>(p, y, T_b23, y_b23, kEquationSwitchMargin, shortcut);
}

// Region 2 (or one of its subregions) by its own equation over
// 0 °C .. 800 °C, whatever region the state lies in.
template <Quantity Q>
Location locate_region2(Qualifier qualifier, double p, double y, bool shortcut) noexcept {
  const char* name = qualifier == Qualifier::region2a   ? "subregion 2a"
                     : qualifier == Qualifier::region2b ? "subregion 2b"
                     : qualifier == Qualifier::region2c ? "subregion 2c"
                                                        : "region 2";
  const Argument pressure = pressure_bar(bar(p));
  const double p_2a = bar(if97::kRegion2aMaxPressure);
  if (qualifier == Qualifier::region2a && !within(pressure, 0.0, p_2a, name)) return outside();
  if (qualifier == Qualifier::region2b && !within(pressure, p_2a, bar(if97::kMaxPressure), name)) {
    return outside();
  }
  if (qualifier == Qualifier::region2c &&
      !within(pressure, bar(kB2bcLowestPressure), bar(if97::kMaxPressure), name)) {
    return outside();
  }
  if (qualifier == Qualifier::region2 && !pressure_within(Scope::region2, p)) return outside();
  const double T0 = if97::kMinTemperature;
  const double T2 = if97::kRegion2MaxTemperature;
  // The 2b | 2c boundary: h_B2bc(p), or s = 5.85 kJ/(kg K).
  const bool split = p > kB2bcLowestPressure &&
                     (qualifier == Qualifier::region2b || qualifier == Qualifier::region2c);
  const double boundary = !split                ? kNaN
                          : Q == Quantity::h ? if97::b2bc_enthalpy(p)
                                             : if97::kRegion2bcEntropy;
  const bool subregion_side =
      !split || (qualifier == Qualifier::region2b ? y >= boundary : y <= boundary);
  // Well inside the temperatures by the subregion's backward equation, the
  // ends need no check.
  const double T_backward = backward_temperature<Q>(qualifier, 2, p, y);
  if (shortcut && subregion_side && T_backward > T0 + kEquationSwitchMargin &&
      T_backward < T2 - kEquationSwitchMargin) {
    return solve_from_backward(2, Equation::region2, {T0, T2 + kEquationSwitchMargin, T_backward});
  }
  double y_low = first_order<Q>(Equation::region2, p, T0);
  double y_high = first_order<Q>(Equation::region2, p, T2);
  if (split) (qualifier == Qualifier::region2b ? y_low : y_high) = boundary;
  if (!within_at<Q>(y, y_low, y_high, name, p)) return outside();
  // Start in region 2 proper, above the saturation or B23 line, where
  // the equation is monotone beyond doubt.
  double T_natural = T0;
  if (p > kRegion13Pressure) {
    T_natural = if97::b23_temperature(p);
  } else if (p >= kTriplePressure) {
    T_natural = if97::saturation_temperature(p);
  }
  const double y_natural = first_order<Q>(Equation::region2, p, T_natural);
  TemperatureBracket bracket =
      y >= y_natural ? between(T_natural, y_natural, T2, y_high, y, 0.0, 0.0)
                     : between(T0, first_order<Q>(Equation::region2, p, T0), T_natural,
                               y_natural, y, 0.0, 0.0);
  // A state on the upper limit itself (above 500 bar no region 5 takes
  // over) is found inside the bracket, not at its end.
  bracket.low = T0;
  bracket.high = std::fmax(bracket.high, T2 + kEquationSwitchMargin);
  return solve_in(2, Equation::region2, bracket);
}

template <Quantity Q>
Location locate(Qualifier qualifier, double p, double y, bool shortcut,
                TwoPhaseSlot& slot) noexcept {
  const double T0 = if97::kMinTemperature;
  const double T13 = if97::kRegion13Temperature;
  switch (qualifier) {
    case Qualifier::found:
      return locate_found<Q>(p, y, shortcut, slot);
    case Qualifier::region1: {
      if (!pressure_within(Scope::region1, p)) return outside();
      const double T_backward = backward_temperature<Q>(qualifier, 1, p, y);
      if (shortcut && T_backward > T0 + kEquationSwitchMargin &&
          T_backward < T13 - kEquationSwitchMargin) {
        return solve_from_backward(1, Equation::region1, {T0, T13, T_backward});
      }
      const double y_low = first_order<Q>(Equation::region1, p, T0);
      const double y_high = first_order<Q>(Equation::region1, p, T13);
      if (!within_at<Q>(y, y_low, y_high, "region 1", p)) return outside();
      return solve_in(1, Equation::region1, between(T0, y_low, T13, y_high, y, 0.0, 0.0));
    }
    case Qualifier::region3: {
      if (!within(pressure_bar(bar(p)), bar(kRegion13Pressure), bar(if97::kMaxPressure),
                  "region 3")) {
        return outside();
      }
      const double T_b23 = if97::b23_temperature(p);
      if (shortcut) {
        const double T3 = backward_well_inside_region3<Q>(p, y, T_b23);
        if (!std::isnan(T3)) return well_inside_region3(T3, T_b23);
      }
      const double y1_top = first_order<Q>(Equation::region1, p, T13);
      const double y_b23 = first_order<Q>(Equation::region2, p, T_b23);
      // Region 3's own equation ends where its region does, a little off
      // the neighbours' values there: its states on both boundaries are in.
      const auto own_low = region3_pt_solved<Order::second>(p, T13);
      const auto own_high = region3_pt_solved<Order::second>(p, T_b23);
      const double y_low = own_low ? std::fmin(y1_top, quantity<Q>(*own_low)) : y1_top;
      const double y_high = own_high ? std::fmax(y_b23, quantity<Q>(*own_high)) : y_b23;
      if (!within_at<Q>(y, y_low, y_high, "region 3", p)) return outside();
      return region3_side<Q>(p, y, y1_top, T_b23, y_b23, slot);
    }
    case Qualifier::region5: {
      if (!pressure_within(Scope::region5, p)) return outside();
      const double T2 = if97::kRegion2MaxTemperature;
      const double T5 = if97::kRegion5MaxTemperature;
      const double y_low = first_order<Q>(Equation::region5, p, T2);
      const double y_high = first_order<Q>(Equation::region5, p, T5);
      if (!within_at<Q>(y, y_low, y_high, "region 5", p)) return outside();
      return solve_in(5, Equation::region5, between(T2, y_low, T5, y_high, y, 0.0, 0.0));
    }
    default:
      return locate_region2<Q>(qualifier, p, y, shortcut);
  }
}

}  // namespace
}  // namespace tulkvr6::water
