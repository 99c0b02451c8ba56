// The iterations that make a state from a given pair consistent with the
// forward equations: the forward value of each given quantity is matched to
// TOLERANCE (TOLERANCEMODE) within MAXITERATION correction steps. An
// iteration also stops when its step no longer changes the result; it then
// succeeds only if the residual is at the rounding level of the equations.
#pragma once

#include <cmath>
#include <optional>
#include <type_traits>

#include "if97/if97.h"
#include "solvers/progress.h"

namespace tulkvr6::water {

// The quantities that a state is found from, with their derivatives at
// constant T (per MPa) and at constant p (per K).
enum class Quantity { h, s, v, p };

template <Quantity Q>
double quantity(const if97::State& s) noexcept {
  if constexpr (Q == Quantity::h) return s.h;
  else if constexpr (Q == Quantity::s) return s.s;
  else if constexpr (Q == Quantity::v) return s.v;
  else return s.p;
}
template <Quantity Q>
double slope_in_p(const if97::State& s) noexcept {
  if constexpr (Q == Quantity::h) return s.dh_dp_T;
  else if constexpr (Q == Quantity::s) return s.ds_dp_T;
  else if constexpr (Q == Quantity::v) return s.dv_dp_T;
  else return 1.0;
}
// A state evaluated without the second derivatives (Order::first or
// Order::first_and_cp) has them unknown.
inline bool lacks_second_derivatives(const if97::State& s) noexcept {
  return std::isnan(s.dv_dp_T);
}

template <Quantity Q>
double slope_in_T(const if97::State& s) noexcept {
  if constexpr (Q == Quantity::h) return s.cp;
  else if constexpr (Q == Quantity::s) return s.cp / s.T;
  else if constexpr (Q == Quantity::v) return s.dv_dT_p;
  else return 0.0;
}

// The size of the quantity in the equations, for the rounding level of a
// residual near a zero of it (h and s of liquid water near 0 °C).
template <Quantity Q>
constexpr double typical_size() noexcept {
  if constexpr (Q == Quantity::h) return 1e3;
  else if constexpr (Q == Quantity::s) return 1.0;
  else if constexpr (Q == Quantity::v) return 1e-3;
  else return 10.0;
}

inline bool matches(double value, double target, const if97::IterationControl& c) noexcept {
  const double allowed = c.absolute ? c.tolerance : c.tolerance * std::fabs(target);
  return std::fabs(value - target) <= allowed;
}

template <Quantity Q>
bool within_rounding(double residual, double target) noexcept {
  return std::fabs(residual) <= 1e-12 * (std::fabs(target) + typical_size<Q>());
}

// A temperature interval (K) known to hold the solution, and where to start.
struct TemperatureBracket {
  double low, high, start;
};

// Below this step (K) the slope of Q(T) changes so little that the next
// evaluation reuses the last one instead of asking the equation for cp
// again; each such step still shrinks the residual by orders of magnitude,
// and a step that does not goes back to a fresh slope.
inline constexpr double kChordStep = 0.1;  // K

// Whether the residual of Q at the bracket's end T_end has the sign given
// (that of the other end, sign > 0: positive), so that no solution lies
// between: a bracket that a location took from a guess
// (a backward equation extrapolated into the neighbouring region, a phase
// that the state is not in) is given up at the cost of one evaluation
// instead of being bisected down to its end. An end that cannot be
// evaluated decides nothing.
template <Quantity Q, typename Evaluate>
bool end_has_sign(Evaluate& evaluate, double T_end, double target, double sign,
                  const if97::IterationControl& control) noexcept {
  const std::optional<if97::State> end = evaluate(T_end, if97::Order::first);
  if (!end) return false;
  const double residual = quantity<Q>(*end) - target;
  return sign * residual > 0.0 && !matches(quantity<Q>(*end), target, control) &&
         !within_rounding<Q>(residual, target);
}

// T at fixed p such that the quantity Q of evaluate(T, order) is the
// target: Newton's method on the monotone Q(T), kept inside the bracket by
// bisection; once its steps are small, with the slope of the last state
// that had cp (so the later evaluations need only first-order states).
// Where a Newton step first leaves the bracket past an end not yet
// evaluated, that end is checked against the other, evaluated one; with
// the same sign at both there is no solution to bisect for. evaluate returns a state of at least the
// order asked or nothing, and sets no error: the solver reads and writes no
// error state, its caller reports the failure. The state returned may lack
// the second derivatives; empty when it does not converge.
template <Quantity Q, typename Evaluate>
std::optional<if97::State> solve_temperature(Evaluate&& evaluate, double target,
                                             TemperatureBracket bracket,
                                             const if97::IterationControl& control) noexcept {
  double low = bracket.low;
  double high = bracket.high;
  double T = bracket.start > low && bracket.start < high ? bracket.start : 0.5 * (low + high);
  double slope = 0.0;
  bool reuse_slope = false;
  double last_residual = 0.0;
  // Whether the sign of the residual at each end is known (from a state
  // evaluated there or from the check).
  bool low_known = false;
  bool high_known = false;
  for (int step = 0; step <= control.max_iterations; ++step) {
    const std::optional<if97::State> state =
        evaluate(T, reuse_slope ? if97::Order::first : if97::Order::first_and_cp);
    if (!state) return std::nullopt;
    const double residual = quantity<Q>(*state) - target;
    if (matches(quantity<Q>(*state), target, control)) return state;
    (residual > 0.0 ? high : low) = T;
    (residual > 0.0 ? high_known : low_known) = true;
    // A state with cp gives the slope (region 3's always do); a step on the
    // old slope that did not shrink the residual a hundredfold takes a fresh
    // one next.
    const double own_slope = slope_in_T<Q>(*state);
    const bool on_old_slope = std::isnan(own_slope);
    if (!on_old_slope) slope = own_slope;
    const bool slope_serves =
        !on_old_slope || std::fabs(residual) <= 1e-2 * std::fabs(last_residual);
    double next = T - residual / slope;
    const bool newton = next > low && next < high;
    if (!newton) {
      if (next <= low && !low_known && high_known) {
        low_known = true;
        if (end_has_sign<Q>(evaluate, low, target, 1.0, control)) return std::nullopt;
      } else if (next >= high && !high_known && low_known) {
        high_known = true;
        if (end_has_sign<Q>(evaluate, high, target, -1.0, control)) return std::nullopt;
      }
      next = 0.5 * (low + high);
    }
    if (if97::within_round_off(next - T, T)) {
      if (within_rounding<Q>(residual, target)) return state;
      return std::nullopt;
    }
    reuse_slope = newton && slope_serves && std::fabs(next - T) < kChordStep;
    last_residual = residual;
    T = next;
  }
  return std::nullopt;
}

// Where a two-quantity iteration starts and how it may move: for the Gibbs
// regions the variables are (p, T), for region 3 (v, T).
struct PairStart {
  double first;  // p in MPa, or v in m^3/kg for region 3
  double T;      // K
};

// The derivatives that a step of solve_pair is made from: those of A and B
// in p and T, and those of v, into which region 3 turns its steps in p.
struct PairSlopes {
  double a_p, a_T, b_p, b_T, v_p, v_T;
};

template <Quantity A, Quantity B>
PairSlopes pair_slopes(const if97::State& s) noexcept {
  return {slope_in_p<A>(s), slope_in_T<A>(s), slope_in_p<B>(s),
          slope_in_T<B>(s), s.dv_dp_T,        s.dv_dT_p};
}

// Below this step of p or v, relative to it (and below kChordStep in T),
// the Jacobian changes so little that the next evaluation reuses the last
// one; as in T, a step on it that does not shrink the residual a
// hundredfold goes back to a fresh Jacobian.
inline constexpr double kChordRelativeStep = 1e-3;

// What an evaluation gave: a state, or one that may be missing (from an
// equation that iterates itself); nullptr when missing.
inline const if97::State* evaluated_state(const if97::State& s) noexcept { return &s; }
inline const if97::State* evaluated_state(const std::optional<if97::State>& s) noexcept {
  return s ? &*s : nullptr;
}

// The state at which quantities A and B take their targets, by Newton's
// method in two variables. evaluate(first, T) gives a second-order state
// (or an optional one, empty on failure); an evaluate that also takes an
// if97::Order is asked for first-order states once the steps are small,
// which then take the Jacobian of the last state that had one (so the state
// returned may lack the second derivatives). by_volume: the first variable
// is v (region 3), else p. The step is halved while it would leave the
// positive values.
template <Quantity A, Quantity B, typename Evaluate>
std::optional<if97::State> solve_pair(Evaluate&& evaluate, double target_a, double target_b,
                                      PairStart start, bool by_volume,
                                      const if97::IterationControl& control) noexcept {
  constexpr bool takes_order = std::is_invocable_v<Evaluate&, double, double, if97::Order>;
  // The residual of a step on an old Jacobian is measured as the sum of
  // both, each relative to the size of its target.
  const double weight_a = 1.0 / (std::fabs(target_a) + typical_size<A>());
  const double weight_b = 1.0 / (std::fabs(target_b) + typical_size<B>());
  double first = start.first;
  double T = start.T;
  std::optional<if97::State> matched;  // the last state that matched both
  PairSlopes slopes{};
  bool reuse_slopes = false;
  double last_residual = 0.0;
  solvers::Progress progress;
  for (int step = 0; step <= control.max_iterations; ++step) {
    const auto evaluated = [&] {
      if constexpr (takes_order) {
        return evaluate(first, T, reuse_slopes ? if97::Order::first : if97::Order::second);
      } else {
        return evaluate(first, T);
      }
    }();
    const if97::State* state = evaluated_state(evaluated);
    if (state == nullptr) return std::nullopt;
    const double ra = quantity<A>(*state) - target_a;
    const double rb = quantity<B>(*state) - target_b;
    const bool both_match = matches(quantity<A>(*state), target_a, control) &&
                            matches(quantity<B>(*state), target_b, control);
    const bool own_slopes = !lacks_second_derivatives(*state);
    if (own_slopes) slopes = pair_slopes<A, B>(*state);
    const double residual = weight_a * std::fabs(ra) + weight_b * std::fabs(rb);
    const bool slopes_serve = own_slopes || residual <= 1e-2 * last_residual;
    // [a_p a_T; b_p b_T] (dp, dT) = -(ra, rb)
    const double determinant = slopes.a_p * slopes.b_T - slopes.a_T * slopes.b_p;
    const double dp = (-ra * slopes.b_T + rb * slopes.a_T) / determinant;
    const double dT = (-rb * slopes.a_p + ra * slopes.b_p) / determinant;
    double d_first = by_volume ? slopes.v_p * dp + slopes.v_T * dT : dp;
    double d_T = dT;
    // The variables are results too (p from (h, s)): where a quantity
    // hardly moves with one of them, matching the quantities is not enough,
    // the next step must be within the tolerance as well.
    const bool settled = control.absolute || (std::fabs(d_first) <= control.tolerance * first &&
                                              std::fabs(d_T) <= control.tolerance * T);
    if (both_match && settled) return *state;
    if (both_match) matched = *state;
    if (!std::isfinite(d_first) || !std::isfinite(d_T)) return matched;
    if (step >= solvers::kFreeSteps && !progress.goes_on(residual)) return matched;
    while (first + d_first <= 0.0 || T + d_T <= 0.0) {
      d_first *= 0.5;
      d_T *= 0.5;
    }
    if (if97::within_round_off(d_first, first) && if97::within_round_off(d_T, T)) {
      if (both_match || (within_rounding<A>(ra, target_a) && within_rounding<B>(rb, target_b))) {
        return *state;
      }
      return std::nullopt;
    }
    reuse_slopes = takes_order && slopes_serve &&
                   std::fabs(d_first) <= kChordRelativeStep * first && std::fabs(d_T) < kChordStep;
    last_residual = residual;
    first += d_first;
    T += d_T;
  }
  return matched;
}

}  // namespace tulkvr6::water
