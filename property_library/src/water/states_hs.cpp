#include "water/states_hs.h"

#include <cmath>

#include "core/last_error.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "if97/backward/backward.h"
#include "if97/if97.h"
#include "ranges/range_table.h"
#include "water/equation.h"
#include "water/gibbs_state.h"
#include "water/iteration_settings.h"
#include "water/ranges.h"
#include "solvers/bracketed_newton.h"
#include "water/refinement.h"
#include "water/units.h"

namespace tulkvr6::water {
namespace {

using if97::Order;
using validity::range;
using validity::Scope;
using validity::Variable;

constexpr double kTriplePressure = range(Scope::saturation, Variable::pressure).low;  // MPa
// The isentropes of IF97 reach 0 °C above this pressure for every entropy
// of its (h, s) range.
constexpr double kLowestPressure = 1e-10;  // MPa

// Whether the isentrope of s reaches p within IF97's temperatures: -1 when
// the state lies at a higher pressure (the isentrope is below 0 °C at p),
// +1 when it lies at a lower one (above the highest temperature), 0 when
// (p, s) is a state of IF97.
int side_of_isentrope(double p, double h, double s) noexcept {
  const double T0 = if97::kMinTemperature;
  if (p < kTriplePressure) {
    if (s < if97::region2<Order::first>(p, T0).s) return -1;
  } else {
    const if97::State cold = if97::region1<Order::first>(p, T0);
    // Liquid below 4 °C cools as it is compressed at constant s: which side
    // the state lies on follows from h, which rises with p along 0 °C.
    if (s < cold.s) return h > cold.h ? -1 : 1;
  }
  const double s_high = p > if97::kRegion5MaxPressure
                            ? if97::region2<Order::first>(p, if97::kRegion2MaxTemperature).s
                            : if97::region5<Order::first>(p, if97::kRegion5MaxTemperature).s;
  return s > s_high ? 1 : 0;
}

void report_outside_hs(double h, double s) noexcept {
  report_error(ErrorCode::kOutOfRange,
               "h = %s kJ/kg, s = %s kJ/(kg K) lies outside every region of IF97 in the (h, s) "
               "diagram",
               number_text(h).c_str(), number_text(s).c_str());
}

void report_not_converged(const char* what, double h, double s) noexcept {
  report_error(ErrorCode::kNotConverged,
               "%s at h = %s kJ/kg, s = %s kJ/(kg K) did not converge within MAXITERATION = %d "
               "steps",
               what, number_text(h).c_str(), number_text(s).c_str(),
               call_settings().max_iteration());
}

if97::State gibbs_state(int region, double p, double T, Order order) noexcept;
if97::State region3_state(double v, double T, Order order) noexcept;

// The state found with the members the caller reads: the iteration over
// isobars solves on states of the first order (it reads h and v), and a
// state of one phase that lacks the second derivatives gets them at its
// (p, T), in region 3 at its (v, T).
void complete(SolvedState& state, Order needed) noexcept {
  if (needed == Order::first || state.region == kTwoPhaseRegion ||
      !lacks_second_derivatives(state.single)) {
    return;
  }
  const if97::State& s = state.single;
  state.single = state.region == 3 ? region3_state(s.v, s.T, Order::second)
                                   : gibbs_state(state.region, s.p, s.T, Order::second);
}

// The pressure at which the isentrope of s has the enthalpy h: along an
// isentrope dh = v dp, so h rises with p; the bracketed Newton iteration in
// ln p on the (p, s) state of each pressure (two-phase included), where the
// isentrope leaves IF97's temperatures a side of the bracket. It starts at
// near_pressure (MPa) where that lies within the bracket, in its middle
// otherwise. Where it finds no state, closed tells whether the bracket
// closed (no pressure holds the state) rather than the steps running out;
// the error is left to the caller.
std::optional<SolvedState> found_hs(double h, double s, double near_pressure,
                                    bool& closed) noexcept {
  const if97::IterationControl control = iteration_control();
  // The entropy of each isobar a hundred times tighter than h: in a dense
  // phase an error of s moves h as much as a large one of p does, and p is
  // the result.
  if97::IterationControl inner = control;
  inner.tolerance *= 1e-2;
  // The unknown is ln p less this origin, 1 or more over the bracket, so
  // that its round-off is within a few tens of that of p.
  const double origin = std::log(kLowestPressure) - 1.0;
  const auto unknown = [origin](double p) noexcept { return std::log(p) - origin; };
  // Kept only where they may be the answer: the state at which the solver
  // stops (matched, or of rounding level with a step of round-off), and the
  // last one whose h matched before p settled.
  std::optional<SolvedState> answer;
  double answer_q = 0.0;
  std::optional<SolvedState> matching;
  const auto sample = [&](double q) noexcept -> solvers::Sample {
    const double p = std::exp(q + origin);
    const int side = side_of_isentrope(p, h, s);
    if (side != 0) return side < 0 ? solvers::past_low() : solvers::past_high();
    const auto state =
        state_p_given<Quantity::s>(Qualifier::found, bar(p), s, inner, Order::first);
    // The isobar's own iteration failed: not the answer while the bracket
    // still has another pressure to offer.
    if (!state) {
      clear_last_error();
      return solvers::undecided();
    }
    const double enthalpy = value_of<Property::H>(*state);
    const double residual = enthalpy - h;
    // dh/d(ln p) at constant s is p v, in kJ/kg; the step in ln p is the
    // relative change of p.
    const double slope = p * value_of<Property::V>(*state) * 1e3;
    const double step = residual / slope;
    bool done = false;
    // In a dense phase h hardly moves with p: p itself must have settled
    // to the tolerance too, not h alone.
    if (matches(enthalpy, h, control)) {
      done = control.absolute || std::fabs(step) <= control.tolerance ||
             within_rounding<Quantity::h>(residual, h);
      if (!done) matching = state;
    }
    if (done || (within_rounding<Quantity::h>(residual, h) && solvers::within_round_off(step, q))) {
      answer = state;
      answer_q = q;
    }
    return {residual, slope, done};
  };
  const double low = unknown(kLowestPressure);
  const double high = unknown(if97::kMaxPressure);
  const double start = near_pressure > kLowestPressure && near_pressure < if97::kMaxPressure
                           ? unknown(near_pressure)
                           : 0.5 * (low + high);
  const solvers::Root root = solvers::bracketed_newton(
      sample, low, high, start, control.max_iterations,
      [h](double residual) noexcept { return within_rounding<Quantity::h>(residual, h); });
  closed = root.outcome == solvers::Outcome::no_root;
  if (root.outcome != solvers::Outcome::converged) return matching;
  if (answer && answer_q == root.x) return answer;
  const auto state = state_p_given<Quantity::s>(Qualifier::found, bar(std::exp(root.x + origin)),
                                                s, inner, Order::first);
  if (!state) clear_last_error();
  return state;
}

// Away from the boundaries that the supplementary release draws in (h, s)
// (h'(s), h''(s), h_B13(s), within this margin), regions 1 and 2b/2a are
// told by those equations; the state is then solved in (p, T) at once from
// the backward p(h, s), and kept only if (p, t) puts it in that region.
// Everywhere else the iteration over isobars below decides.
constexpr double kBoundaryMargin = 5.0;  // kJ/kg
// Region 3 directly below the entropies where the B23 line crosses the
// diagram (from 5.048 kJ/(kg K) up), with a margin.
constexpr double kRegion3DirectMaxEntropy = 5.0;   // kJ/(kg K)

template <Quantity A, Quantity B>
std::optional<if97::State> on_equation(int region, double target_a, double target_b, double p,
                                       double v, double T, Order needed) noexcept;

// near_pressure: where the direct way does not find the state, a pressure
// near it for the iteration over isobars to start from, MPa (0 for none):
// the state solved in the wrong region, the backward p(h, s), or next to
// the saturated-vapour line p_s(T_sat(h, s)).
std::optional<SolvedState> direct_hs(double h, double s, Order needed,
                                     double& near_pressure) noexcept {
  int region = 0;
  double p = 0.0;
  double v = 0.0;
  double T = 0.0;
  if (s >= if97::kSaturatedLiquidEntropyAt273 && s <= if97::kSaturatedLiquidEntropyAt623) {
    if (h < if97::saturated_liquid_enthalpy_s(s) + kBoundaryMargin) return std::nullopt;
    if (s > if97::kB13MinEntropy && h > if97::b13_enthalpy(s) - kBoundaryMargin) return std::nullopt;
    region = 1;
    p = if97::region1_pressure_hs(h, s);
    T = if97::region1_temperature_ps(p, s);
  } else if (s > if97::kSaturatedLiquidEntropyAt623 && s < kRegion3DirectMaxEntropy) {
    const double saturated = s <= if97::kRegion3abEntropy ? if97::saturated_liquid_enthalpy_s(s)
                                                   : if97::saturated_vapour_enthalpy_s(s);
    if (h < saturated + kBoundaryMargin) return std::nullopt;
    region = 3;
    p = if97::region3_pressure_hs(h, s);
    if (!(p > 0.0 && p <= if97::kMaxPressure)) return std::nullopt;
    v = if97::region3_specific_volume_ps(p, s);
    T = if97::region3_temperature_ps(p, s);
  } else if (s >= if97::kRegion2bcEntropy && s <= if97::kSaturatedVapourEntropyAt273) {
    // Above the line's highest enthalpy (most of the superheated steam) the
    // state is clear of it at any s, without evaluating h''(s).
    if (h < if97::kSaturatedVapourMaxEnthalpy2ab + kBoundaryMargin &&
        h < if97::saturated_vapour_enthalpy_s(s) + kBoundaryMargin) {
      near_pressure = if97::saturation_pressure(if97::saturation_temperature_hs(h, s));
      return std::nullopt;
    }
    region = 2;
    p = if97::region2_pressure_hs(h, s);
    // T(p, h) rather than T(p, s): in the gas T hardly changes with p at
    // constant h (the Joule-Thomson effect is small), much more at constant
    // s, so the error of the backward p moves this start less; and its
    // equation is the shorter one.
    T = if97::region2_temperature_ph(p, h);
  } else {
    return std::nullopt;
  }
  if (!(p > 0.0 && p <= if97::kMaxPressure && T > 0.0)) return std::nullopt;
  near_pressure = p;
  const auto state = on_equation<Quantity::h, Quantity::s>(region, h, s, p, v, T, needed);
  if (state) near_pressure = state->p;
  if (!state || if97::region_p_T(state->p, state->T) != region) return std::nullopt;
  return one_phase(region, *state);
}

if97::State gibbs_state(int region, double p, double T, Order order) noexcept {
  const Equation equation = equation_of_region(region);
  return order == Order::second ? water::gibbs_state<Order::second>(equation, p, T)
                                : water::gibbs_state<Order::first>(equation, p, T);
}

if97::State region3_state(double v, double T, Order order) noexcept {
  return order == Order::second ? if97::region3_rho_T<Order::second>(1.0 / v, T)
                                : if97::region3_rho_T<Order::first>(1.0 / v, T);
}

// The order of the states an iteration evaluates: the one it asks for, but
// never below the one its caller reads (a caller of the second order thus
// iterates on full states throughout, as without the chord steps).
Order at_least(Order asked, Order needed) noexcept {
  return asked == Order::second || needed != Order::first ? Order::second : Order::first;
}

// The state of region's own equation at which quantities A and B take their
// targets, by Newton's method from a nearby state (p, v, T of it).
template <Quantity A, Quantity B>
std::optional<if97::State> on_equation(int region, double target_a, double target_b, double p,
                                       double v, double T, Order needed) noexcept {
  const if97::IterationControl control = iteration_control();
  if (region == 3) {
    return solve_pair<A, B>(
        [needed](double volume, double temperature, Order order) {
          return region3_state(volume, temperature, at_least(order, needed));
        },
        target_a, target_b, PairStart{v, T}, true, control);
  }
  return solve_pair<A, B>(
      [region, needed](double pressure, double temperature, Order order) {
        return gibbs_state(region, pressure, temperature, at_least(order, needed));
      },
      target_a, target_b, PairStart{p, T}, false, control);
}

// A qualifier's state, within its equation's range of (p, t).
std::optional<SolvedState> admitted(int region, const std::optional<if97::State>& state) noexcept {
  if (!state) return std::nullopt;
  if (!admits(equation_of_region(region), bar(state->p), celsius(state->T))) return std::nullopt;
  return one_phase(region, *state);
}

// Whether (p, T) lies in region or within a kelvin (in p a relative 1e-6)
// of it: at the boundaries the equations of the two regions differ a
// little, and an (h, s) of one of them there may have its solution on the
// other's side of the line.
bool at_region(int region, double p, double T) noexcept {
  for (const double dT : {0.0, -kEquationSwitchMargin, kEquationSwitchMargin}) {
    for (const double f : {1.0, 1.0 - 1e-6, 1.0 + 1e-6}) {
      if (if97::region_p_T(p * f, T + dT) == region) return true;
    }
  }
  return false;
}

// The state of region's equation at (h, s) from its backward equations (for
// region 5, region 2's at its boundary), where it lies at region.
std::optional<SolvedState> on_boundary(int region, double h, double s, Order needed) noexcept {
  double p = region == 1 ? if97::region1_pressure_hs(h, s)
             : region == 3 ? if97::region3_pressure_hs(h, s)
                           : if97::region2_pressure_hs(h, s);
  if (!(p > 0.0)) return std::nullopt;
  p = std::fmin(p, if97::kMaxPressure);
  double v = 0.0;
  double T = 0.0;
  switch (region) {
    case 1: T = if97::region1_temperature_ps(p, s); break;
    case 3:
      v = if97::region3_specific_volume_ps(p, s);
      T = if97::region3_temperature_ps(p, s);
      break;
    case 5: T = if97::kRegion2MaxTemperature; break;
    default: T = if97::region2_temperature_ph(p, h); break;
  }
  if (!(T > 0.0) || (region == 3 && !(v > 0.0))) return std::nullopt;
  const auto state = on_equation<Quantity::h, Quantity::s>(region, h, s, p, v, T, needed);
  if (!state || !at_region(region, state->p, state->T)) return std::nullopt;
  if (!admits(equation_of_region(region), bar(state->p), celsius(state->T))) {
    clear_last_error();
    return std::nullopt;
  }
  return one_phase(region, *state);
}

// Where the iteration over isobars finds no state, an (h, s) on a boundary
// of two regions may still be one of either equation right at it: each is
// tried from its backward equations.
std::optional<SolvedState> at_some_boundary(double h, double s, Order needed) noexcept {
  for (const int region : {1, 3, 2, 5}) {
    if (auto state = on_boundary(region, h, s, needed)) return state;
  }
  return std::nullopt;
}

// A state of region's equation a rounding error outside its region (a
// solution on a boundary that the last digits put on the other side), moved
// inside by the smallest relative step in T or p that the region finder
// agrees with, where the state there still gives h and s to the tolerance.
std::optional<if97::State> nudged_inside(int region, const if97::State& state, double h,
                                         double s) noexcept {
  if (if97::region_p_T(state.p, state.T) == region) return state;
  const if97::IterationControl control = iteration_control();
  const auto serves = [&](const if97::State& moved) noexcept {
    return if97::region_p_T(moved.p, moved.T) == region && matches(moved.h, h, control) &&
           matches(moved.s, s, control);
  };
  const bool by_volume = region == 3;  // region 3's variables are (v, T): T alone moves
  for (double step = 1e-13; step <= 1e-9; step *= 10.0) {
    for (const double f : {1.0 - step, 1.0 + step}) {
      const if97::State moved_in_T = by_volume ? region3_state(state.v, state.T * f, Order::second)
                                           : gibbs_state(region, state.p, state.T * f, Order::second);
      if (serves(moved_in_T)) return moved_in_T;
      if (by_volume) continue;
      const if97::State pressed = gibbs_state(region, state.p * f, state.T, Order::second);
      if (serves(pressed)) return pressed;
    }
  }
  return std::nullopt;
}

// A state of one phase whose (p, T) the region finder puts in a neighbouring
// region (or just outside IF97): the neighbour's own solution inside it, or
// the state itself moved inside its own region, so that the (p, t) entries
// give h and s back there.
void onto_its_own_side(SolvedState& found, double h, double s, Order needed) noexcept {
  if (found.region == kTwoPhaseRegion) return;
  const if97::State& near = found.single;
  const int region_at = if97::region_p_T(near.p, near.T);
  if (region_at == found.region) return;
  if (region_at != 0 && region_at != kTwoPhaseRegion) {
    const auto other =
        on_equation<Quantity::h, Quantity::s>(region_at, h, s, near.p, near.v, near.T, needed);
    if (other) {
      if (const auto inside = nudged_inside(region_at, *other, h, s)) {
        found = one_phase(region_at, *inside);
        return;
      }
    }
  }
  if (const auto inside = nudged_inside(found.region, near, h, s)) {
    found = one_phase(found.region, *inside);
  }
}

}  // namespace

std::optional<SolvedState> state_hs(Qualifier qualifier, double h, double s, Order needed,
                                    bool& outside) noexcept {
  outside = false;
  double near_pressure = 0.0;
  auto found = direct_hs(h, s, needed, near_pressure);
  bool closed = false;
  if (!found) found = found_hs(h, s, near_pressure, closed);
  if (!found && !closed) {
    report_not_converged("the pressure", h, s);
    return found;
  }
  // A bracket that closed on a limit of the diagram (an end of the pressure
  // range, or where the isentrope leaves IF97's temperatures) holds no
  // state of the iteration over isobars, but may hold one on a boundary.
  if (!found) {
    found = at_some_boundary(h, s, needed);
    if (!found) {
      outside = true;
      report_outside_hs(h, s);
      return found;
    }
    clear_last_error();
  }
  onto_its_own_side(*found, h, s, needed);
  const int region = qualifier == Qualifier::found ? found->region : region_of(qualifier);
  if (found->region == region) {
    complete(*found, needed);
    return found;
  }
  // The state lies in another region (or is two-phase): the qualifier's
  // equation, which continues smoothly past its region's boundary, has its
  // solution near the state found. That solution may lie far beyond the
  // equation's range, or be none: full Newton steps throughout (no chord
  // steps), whose course does not depend on the order the caller reads.
  const bool mixed = found->region == kTwoPhaseRegion;
  const if97::State& near = mixed ? found->pair.liquid : found->single;
  const double v = mixed ? value_of<Property::V>(*found) : near.v;
  const auto state =
      on_equation<Quantity::h, Quantity::s>(region, h, s, near.p, v, near.T, Order::second);
  if (!state) report_not_converged("the state of the qualifier's equation", h, s);
  found = admitted(region, state);
  return found;
}

}  // namespace tulkvr6::water
