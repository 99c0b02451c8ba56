#include "water/states_pressure_given.h"

#include <cmath>
#include <optional>

#include "core/last_error.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "if97/backward/backward.h"
#include "if97/if97.h"
#include "water/equation.h"
#include "water/gibbs_state.h"
#include "water/input_checks.h"
#include "water/iteration_settings.h"
#include "water/pressure_given_location.h"
#include "water/ranges.h"
#include "water/states.h"
#include "water/units.h"

namespace tulkvr6::water {
namespace {

using if97::Order;

std::optional<if97::State> second_order(Equation equation, double p, double T) noexcept {
  if (equation == Equation::region3) return region3_pt_solved<Order::second>(p, T);
  return gibbs_state<Order::second>(equation, p, T);
}

// A state of at least the order asked (region 3's always of the second).
std::optional<if97::State> state_of(Equation equation, double p, double T, Order order) noexcept {
  if (order == Order::second || equation == Equation::region3) return second_order(equation, p, T);
  return order == Order::first_and_cp ? gibbs_state<Order::first_and_cp>(equation, p, T)
                                      : gibbs_state<Order::first>(equation, p, T);
}

template <Quantity Q>
std::optional<if97::State> solve_on(Equation equation, double p, double y,
                                    TemperatureBracket bracket,
                                    const if97::IterationControl& control) noexcept {
  return solve_temperature<Q>(
      [&](double T, Order order) { return state_of(equation, p, T, order); }, y, bracket,
      control);
}

// The solution of region's equation near T_inside (a temperature of that
// region), moved onto the region's side of its boundary where it lies a
// rounding error beyond it; nothing when it does not match y there.
template <Quantity Q>
std::optional<if97::State> on_side_of(int region, double T_inside, double p, double y,
                                      TemperatureBracket near,
                                      const if97::IterationControl& control) noexcept {
  const Equation equation = equation_of_region(region);
  auto state = solve_on<Q>(equation, p, y, near, control);
  if (!state || if97::region_p_T(p, state->T) == region) return state;
  double outside_T = state->T;
  double inside_T = T_inside;
  for (int halving = 0; halving < 64; ++halving) {
    const double middle = 0.5 * (outside_T + inside_T);
    (if97::region_p_T(p, middle) == region ? inside_T : outside_T) = middle;
  }
  state = second_order(equation, p, inside_T);
  if (state && matches(quantity<Q>(*state), y, control)) return state;
  return std::nullopt;
}

// Region 3 at once in (rho, T) from the backward v(p, y) and the start T,
// by Newton's method on p and y. Nothing where it does not converge.
// tighten: both a hundred times tighter than asked, which from a backward
// start costs no more steps than the tolerance itself (the steps converge
// quadratically) and leaves the (p, t) entries the whole tolerance.
template <Quantity Q>
std::optional<if97::State> region3_directly(double p, double y, double T_start,
                                            const if97::IterationControl& control,
                                            bool tighten = true) noexcept {
  const double v = Q == Quantity::h ? if97::region3_specific_volume_ph(p, y)
                                    : if97::region3_specific_volume_ps(p, y);
  if (!(v > 0.0)) return std::nullopt;
  if97::IterationControl tight = control;
  if (tighten) tight.tolerance *= 1e-2;
  return Q == Quantity::h ? if97::region3_p_h(p, y, 1.0 / v, T_start, tight)
                          : if97::region3_p_s(p, y, 1.0 / v, T_start, tight);
}

// Whether the (p, t) entries give y back at the state's T. Their density
// iteration stops once p matches to the tolerance, which moves their y by
// up to |dy/dp| at constant T times that; away from the critical point this
// is far below the tolerance of y, towards it dy/dp grows without bound.
// The share left for the rounding of the two evaluations and for the
// curvature of y(p) over that small step is a tenth of the tolerance.
template <Quantity Q>
bool given_back_at_its_temperature(const if97::State& state, double p, double y,
                                   const if97::IterationControl& control) noexcept {
  const double allowed_p = control.absolute ? control.tolerance : control.tolerance * p;
  const double allowed_y = control.absolute ? control.tolerance : control.tolerance * std::fabs(y);
  const double drift = std::fabs(slope_in_p<Q>(state)) * allowed_p;
  return std::fabs(quantity<Q>(state) - y) + drift <= 0.9 * allowed_y;
}

// Region 3's state at (p, y) inside the bracket: the solution in (rho, T)
// where the (p, t) entries are sure to give y back at its T; elsewhere (near
// the critical point) the iteration in T over the (p, t) entries' own
// states, which gives y back by construction, started at that T.
template <Quantity Q>
std::optional<if97::State> region3_solved(double p, double y, TemperatureBracket bracket,
                                          const if97::IterationControl& control) noexcept {
  // One named result throughout, which the caller's return slot holds.
  std::optional<if97::State> state = region3_directly<Q>(p, y, bracket.start, control);
  // Kept only inside the bracket (on the side of the saturation line found),
  // whose end at the saturation line admits the difference between the
  // phases at p and those of the phase equilibrium, a few microkelvin.
  constexpr double kSaturationEndAllowance = 1e-8;  // relative to T
  const bool inside = state && state->T >= bracket.low * (1.0 - kSaturationEndAllowance) &&
                      state->T <= bracket.high * (1.0 + kSaturationEndAllowance);
  if (!inside || !given_back_at_its_temperature<Q>(*state, p, y, control)) {
    const double backward_start = bracket.start;
    if (inside) bracket.start = state->T;
    state = solve_on<Q>(Equation::region3, p, y, bracket, control);
    // Under a loose tolerance the (p, t) states of y jump by more than it
    // near the critical point, and which start finds a match is luck: the
    // backward one is tried as well.
    if (!state && inside) {
      bracket.start = backward_start;
      state = solve_on<Q>(Equation::region3, p, y, bracket, control);
    }
    // In the critical core the (p, t) states of y are flat at the level of
    // the tolerance and no temperature gives y back through them; the
    // solution in (rho, T) matches p and y on region 3's own equation, and
    // is the answer.
    if (!state && inside) {
      state = region3_directly<Q>(p, y, backward_start, control, false);
    }
  }
  return state;
}

template <Quantity Q>
void report_not_converged(double p, double y) noexcept {
  const Argument a = given<Q>(y);
  report_error(ErrorCode::kNotConverged,
               "the temperature at p = %s bar, %s = %s %s did not converge within "
               "MAXITERATION = %d steps",
               number_text(bar(p)).c_str(), a.symbol, number_text(y).c_str(), a.unit,
               call_settings().max_iteration());
}

}  // namespace

namespace {

// The solved state with every member the property codes read, where the
// iteration ended on a state without second derivatives and they are
// needed. may_retry: set where it refuses without an error of its own.
std::optional<SolvedState> completed(int region, const if97::State& state, double p,
                                     Order needed, bool& may_retry) noexcept {
  // Extrapolated far beyond its range (CHECKRANGEMODE 0), an equation can
  // match y at a temperature where it gives a volume not above zero, i.e.
  // no state; the (p, t) entries refuse that state, and so do these.
  if (!(state.v > 0.0) && !std::isnan(state.v)) [[unlikely]] {
    report_no_state(equation_name(equation_of_region(region)), bar(p), celsius(state.T), state.v);
    return std::nullopt;
  }
  if (needed == Order::first || !lacks_second_derivatives(state)) return one_phase(region, state);
  const auto full = second_order(equation_of_region(region), p, state.T);
  if (!full) {
    may_retry = true;
    return std::nullopt;
  }
  return one_phase(region, *full);
}

// shortcut: skip the range checks of a bracket's ends where the backward
// equation puts the state well inside. may_retry: set where it finds no
// state and reports nothing, which a location in full may still find; a
// refusal with its error (the location's, a state without volume) is final.
template <Quantity Q>
std::optional<SolvedState> solved_at(const Location& where, TwoPhaseSlot& two_phase,
                                     Qualifier qualifier, double p, double y, bool shortcut,
                                     const if97::IterationControl& control, Order needed,
                                     bool& may_retry) noexcept {
  may_retry = false;
  if (where.region == 0) return std::nullopt;
  if (where.region == kTwoPhaseRegion) return two_phase;
  TemperatureBracket bracket = where.bracket;
  const double backward = where.start_is_backward
                              ? bracket.start
                              : backward_temperature<Q>(qualifier, where.region, p, y);
  const bool backward_inside = backward > bracket.low && backward < bracket.high;
  if (backward_inside) bracket.start = backward;
  std::optional<if97::State> state =
      where.region == 3 ? region3_solved<Q>(p, y, bracket, control)
          : solve_on<Q>(where.equation, p, y, bracket, control);
  if (!state) {
    if (shortcut) may_retry = true;
    else report_not_converged<Q>(p, y);
    return std::nullopt;
  }
  if (!(state->T >= where.trusted_low && state->T <= where.trusted_high)) {
    may_retry = true;
    return std::nullopt;
  }
  if (qualifier == Qualifier::found) {
    // The region finder of (p, t) tells the regions by p_s(T) and p_B23(T),
    // the location above by their inverses T_s(p) and T_B23(p); on the line
    // itself the two may round to different sides. The state belongs to the
    // region that (p, t) gives, if that region's equation gives y back there.
    const int region_at = if97::region_p_T(p, state->T);
    if (region_at != where.region && region_at != 0) {
      const TemperatureBracket near{state->T - kEquationSwitchMargin,
                                    state->T + kEquationSwitchMargin, state->T};
      if (const auto other = on_side_of<Q>(region_at, state->T, p, y, near, control)) {
        return completed(region_at, *other, p, needed, may_retry);
      }
      // No solution of the neighbour's equation there: the state lies
      // within the tolerance of the boundary, onto whose own side it moves.
      constexpr double kStep = 1e-6;  // K
      const double inside = if97::region_p_T(p, state->T - kStep) == where.region
                                ? state->T - kStep
                                : state->T + kStep;
      if (const auto own = on_side_of<Q>(where.region, inside, p, y, near, control)) {
        return completed(where.region, *own, p, needed, may_retry);
      }
    }
  }
  return completed(where.region, *state, p, needed, may_retry);
}

template <Quantity Q>
std::optional<SolvedState> solved_p_given(Qualifier qualifier, double p, double y,
                                          bool shortcut, const if97::IterationControl& control,
                                          Order needed, bool& may_retry) noexcept {
  TwoPhaseSlot two_phase;
  const Location where = locate<Q>(qualifier, p, y, shortcut, two_phase);
  return solved_at<Q>(where, two_phase, qualifier, p, y, shortcut, control, needed, may_retry);
}

// The common case at the cost of two evaluations: where the location took
// the backward equation's T0 as the start, one Newton step on the slope at
// T0 and the check of y at the new T1. These are the general iteration's
// own first steps (the same evaluations, the same arithmetic), so T1 is the
// temperature it would return; it is taken only where that iteration would
// stop there with nothing more to decide: y matched to the tolerance, T1
// inside the bracket and the trusted interval, and for the region found,
// the (p, t) region finder naming the same region at T1. Regions 1 and 2
// only (region 3 has its own way). NaN otherwise, and the general iteration
// runs from the location.
template <Quantity Q>
double temperature_in_one_step(const Location& where, Qualifier qualifier, double p, double y,
                               const if97::IterationControl& control) noexcept {
  const bool gibbs = where.equation == Equation::region1 || where.equation == Equation::region2;
  if (!gibbs || !where.start_is_backward || control.max_iterations < 1) return kNaN;
  // The states carry only what the step reads: h needs neither g nor g_pi.
  constexpr bool by_h = Q == Quantity::h;
  constexpr Order kWithSlope = by_h ? Order::enthalpy_and_cp : Order::first_and_cp;
  constexpr Order kCheck = by_h ? Order::enthalpy : Order::first;
  const bool in_region1 = where.equation == Equation::region1;
  double low = where.bracket.low;
  double high = where.bracket.high;
  const double T0 = where.bracket.start;
  if (!(T0 > low && T0 < high)) return kNaN;
  const if97::State start =
      in_region1 ? if97::region1<kWithSlope>(p, T0) : if97::region2<kWithSlope>(p, T0);
  double T = T0;
  double v = start.v;
  if (!matches(quantity<Q>(start), y, control)) {
    const double residual = quantity<Q>(start) - y;
    (residual > 0.0 ? high : low) = T0;
    const double T1 = T0 - residual / slope_in_T<Q>(start);
    if (!(T1 > low && T1 < high) || if97::within_round_off(T1 - T0, T0)) return kNaN;
    const if97::State check =
        in_region1 ? if97::region1<kCheck>(p, T1) : if97::region2<kCheck>(p, T1);
    if (!matches(quantity<Q>(check), y, control)) return kNaN;
    T = T1;
    v = check.v;
  }
  // A volume not known here (h's slope order has none) or not above zero:
  // the general iteration decides, and refuses a state without volume.
  if (!(v > 0.0)) return kNaN;
  if (!(T >= where.trusted_low && T <= where.trusted_high)) return kNaN;
  if (qualifier == Qualifier::found && if97::region_p_T(p, T) != where.region) return kNaN;
  return T;
}

}  // namespace

template <Quantity Q>
std::optional<SolvedState> state_p_given(Qualifier qualifier, double p_bar, double y,
                                         const if97::IterationControl& control,
                                         Order needed) noexcept {
  const double p = megapascal(p_bar);
  // One named result, which the caller's return slot holds without a copy.
  bool may_retry = false;
  auto state = solved_p_given<Q>(qualifier, p, y, true, control, needed, may_retry);
  if (!state && may_retry) {
    state = solved_p_given<Q>(qualifier, p, y, false, control, needed, may_retry);
  }
  return state;
}

template <Quantity Q>
double temperature_p_given(Qualifier qualifier, double p_bar, double y) noexcept {
  const double p = megapascal(p_bar);
  const if97::IterationControl control = iteration_control();
  TwoPhaseSlot two_phase;
  const Location where = locate<Q>(qualifier, p, y, true, two_phase);
  const double T = temperature_in_one_step<Q>(where, qualifier, p, y, control);
  if (!std::isnan(T)) return celsius(T);
  bool may_retry = false;
  auto state =
      solved_at<Q>(where, two_phase, qualifier, p, y, true, control, Order::first, may_retry);
  if (!state && may_retry) {
    state = solved_p_given<Q>(qualifier, p, y, false, control, Order::first, may_retry);
  }
  return state ? value_of<Property::T>(*state) : kNaN;
}

template <Quantity Q>
std::optional<SolvedState> state_p_given(Qualifier qualifier, double p_bar, double y,
                                         Order needed) noexcept {
  return state_p_given<Q>(qualifier, p_bar, y, iteration_control(), needed);
}

template <Quantity Q>
RegionFound region_p_given(double p_bar, double y) noexcept {
  TwoPhaseSlot two_phase;
  const Location where = locate<Q>(Qualifier::found, megapascal(p_bar), y, false, two_phase);
  return {where.region, where.refusal == ErrorCode::kOutOfRange};
}

template std::optional<SolvedState> state_p_given<Quantity::h>(Qualifier, double, double,
                                                               Order) noexcept;
template std::optional<SolvedState> state_p_given<Quantity::s>(Qualifier, double, double,
                                                               Order) noexcept;
template std::optional<SolvedState> state_p_given<Quantity::s>(Qualifier, double, double,
                                                               const if97::IterationControl&,
                                                               Order) noexcept;
template double temperature_p_given<Quantity::h>(Qualifier, double, double) noexcept;
template double temperature_p_given<Quantity::s>(Qualifier, double, double) noexcept;
template RegionFound region_p_given<Quantity::h>(double, double) noexcept;
template RegionFound region_p_given<Quantity::s>(double, double) noexcept;

}  // namespace tulkvr6::water
