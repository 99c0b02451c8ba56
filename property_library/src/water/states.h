// The IF97 state of the water and steam entries, from their arguments in
// library units. Each function checks the range (ranges.h), computes, and on
// failure sets the last error and returns nothing. Arguments have passed the
// input checks (finite, positive pressure or density) before.
#pragma once

#include <cmath>
#include <optional>

#include "if97/if97.h"
#include "if97/evaluation/inline_always.h"
#include "if97/region1/region1_equation.h"
#include "if97/region2/region2_equation.h"
#include "if97/region5/region5_equation.h"
#include "water/equation.h"
#include "water/ranges.h"
#include "water/units.h"

namespace tulkvr6::water {

// Region 3 from (p, t): the iteration from the backward equation, then
// from the start density of the phase; sets the error when both fail.
template <if97::Order O>
std::optional<if97::State> region3_pt(double p_bar, double t_celsius) noexcept;
// The same state in MPa and K, with no error set where it does not
// converge: for the iterations that evaluate region 3 at many (p, T) and
// report their own failure.
template <if97::Order O>
std::optional<if97::State> region3_pt_solved(double p_mpa, double T) noexcept;

// Where a state is built: by a call of the equation, or in the caller's own
// frame (the equation inline), where only the members it reads are left.
// The (p, t) entries take the second where the state is known to be
// physical (use_physical_state), the states nearly every call meets: there
// the equation is all the entry computes, the tests that would read the
// volume and its derivative are left out, and the call with its state of 17
// members through memory would be a good part of the cost. Everything else
// calls, so that the equations are not copied into every path of every
// entry (the named region-2 entries, which keep the volume test, gain
// nothing in place); so does everything in a build with a sanitizer
// (if97::kEquationsInPlace).
enum class Placement { call, in_place };

// (p, t) by the basic equation named (not region 3, which iterates),
// with the members O names; the range checks are the caller's.
template <if97::Order O, Equation E, Placement Where = Placement::call>
[[gnu::always_inline]] inline if97::State basic_state(double p_bar, double t_celsius) noexcept {
  const double p_mpa = megapascal(p_bar);
  const double temperature = kelvin(t_celsius);
  constexpr bool kInPlace = Where == Placement::in_place && if97::kEquationsInPlace;
  if constexpr (E == Equation::region1) {
    if constexpr (kInPlace) return if97::region1_in_place<O>(p_mpa, temperature);
    else return if97::region1<O>(p_mpa, temperature);
  }
  if constexpr (E == Equation::region2) {
    if constexpr (kInPlace) return if97::region2_in_place<O>(p_mpa, temperature);
    else return if97::region2<O>(p_mpa, temperature);
  }
  if constexpr (E == Equation::region5) {
    if constexpr (kInPlace) return if97::region5_in_place<O>(p_mpa, temperature);
    else return if97::region5<O>(p_mpa, temperature);
  }
  // The metastable-vapour equation is never known to give a physical state,
  // so it is always called.
  if constexpr (E == Equation::metastable) return if97::region2_metastable<O>(p_mpa, temperature);
  static_assert(E != Equation::found && E != Equation::region3);
}

// An equation taken far beyond its range (CHECKRANGEMODE 0) can give a
// specific volume that is not positive: no state at all, an error in every
// mode. Sets that error.
void report_no_state(const char* equation, double p_bar, double t_celsius, double v) noexcept;

// The name of an equation as the range table gives it ("region 2"). Not a
// template: one of the supported compilers takes no template argument
// inside an immediate call.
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

// Region 3's set for a set of the Gibbs regions: its cp and w need every
// second derivative, and fewer members are no cheaper for it than its two
// sets.
constexpr if97::Order region3_order(if97::Order order) noexcept {
  using if97::Order;
  const bool second =
      order.has(Order::cp | Order::cv | Order::w | Order::dv_dp_T | Order::derivatives);
  return second ? Order::second : Order::first;
}

// The state by the equation, handed to `use`, or `none` where there is no
// state (the error set). The state of a basic equation is built once, in
// this frame, and never copied; region 3 comes from its iteration. Always
// inline: every (p, t) entry passes here, and its `use` (the selection of
// one property) then reads the state where the equation wrote it.
template <if97::Order O, Equation E, class Use, class None>
[[gnu::always_inline]] inline auto use_state_of_equation(double p_bar, double t_celsius, Use use,
                                                         None none) noexcept {
  if constexpr (E == Equation::region3) {
    const auto state = region3_pt<region3_order(O)>(p_bar, t_celsius);
    return state ? use(*state) : none;
  } else {
    const if97::State state = basic_state<O, E>(p_bar, t_celsius);
    if (!(state.v > 0.0) && !std::isnan(state.v)) [[unlikely]] {
      report_no_state(equation_name(E), p_bar, t_celsius, state.v);
      return none;
    }
    return use(state);
  }
}

// The state by the equation of a region (1, 2, 3, 5), or `none` for 0.
template <if97::Order O, class Use, class None>
[[gnu::always_inline]] inline auto use_state_in_region(int region, double p_bar, double t_celsius,
                                                       Use use, None none) noexcept {
  switch (region) {
    case 1: return use_state_of_equation<O, Equation::region1>(p_bar, t_celsius, use, none);
    case 2: return use_state_of_equation<O, Equation::region2>(p_bar, t_celsius, use, none);
    case 3: return use_state_of_equation<O, Equation::region3>(p_bar, t_celsius, use, none);
    case 5: return use_state_of_equation<O, Equation::region5>(p_bar, t_celsius, use, none);
    default: return none;
  }
}

// (p, t) by the equation of the region found, or by the one named, with the
// range checks; with the members O names (if97::Order), handed to
// `use`, or `none` with the error set. Inline, so that an entry goes
// straight to its equation.
template <if97::Order O, Equation E, class Use, class None>
[[gnu::always_inline]] inline auto use_state_pt(double p_bar, double t_celsius, Use use,
                                                None none) noexcept {
  if (!above_absolute_zero(t_celsius)) return none;
  if constexpr (E == Equation::found) {
    // Outside IF97 region_of has set the error, or chosen the region whose
    // equation extrapolates.
    return use_state_in_region<O>(region_of(p_bar, t_celsius), p_bar, t_celsius, use, none);
  } else {
    if (!admits(E, p_bar, t_celsius)) return none;
    return use_state_of_equation<O, E>(p_bar, t_celsius, use, none);
  }
}

// The argument checks of a (p, t) entry (finite, a positive pressure, above
// absolute zero) and then the region, as use_state_pt finds it: the region,
// or 0 with the error set. For the states that the inline test of
// use_state_pt_entry does not pass.
int checked_region_pt(double p_bar, double t_celsius) noexcept;
// The same checks and the range of the equation named (not found).
bool checked_pt(Equation equation, double p_bar, double t_celsius) noexcept;

// Where an equation is known to give a physical state: a positive volume
// and (dv/dp)_T < 0, so that neither the test of the volume nor the
// stability test of the codes that need one can fail there. Region 1's and
// region 5's equations throughout their rectangles (region 2's and the
// metastable-vapour equation's rectangles reach liquid states where they
// give neither), and the equation of each of regions 1, 2 and 5 in its own
// region. physical_states_test.cpp scans these domains densely.
constexpr bool physical_throughout_rectangle(Equation equation) noexcept {
  return equation == Equation::region1 || equation == Equation::region5;
}

// The state of a Gibbs region's equation where it is known to be physical,
// built in place and handed to use_physical (the selection without the
// stability test): where the entry reads neither, the volume and its
// derivative are not even computed.
template <if97::Order O, Equation E, class Use>
[[gnu::always_inline]] inline auto use_physical_state(double p_bar, double t_celsius,
                                                      Use use_physical) noexcept {
  return use_physical(basic_state<O, E, Placement::in_place>(p_bar, t_celsius));
}

// use_state_pt for an entry with the arguments unchecked. A state that the
// region finder places in IF97, or that lies within the named equation's
// rectangle with a positive pressure, has passed every argument check on
// the way (a NaN or an infinity fails both; so does a temperature at or
// below absolute zero): such states, nearly every call, go straight to the
// equation, and only the others through the checks out of line, which
// report as the checks always have. use_physical is `use` without the
// stability test, for the states known to be physical.
template <if97::Order O, Equation E, class Use, class UsePhysical, class None>
[[gnu::always_inline]] inline auto use_state_pt_entry(double p_bar, double t_celsius, Use use,
                                                      UsePhysical use_physical,
                                                      None none) noexcept {
  if constexpr (E == Equation::found) {
    const int region = if97::find_region_p_T(megapascal(p_bar), kelvin(t_celsius));
    switch (region) {
      case 1: return use_physical_state<O, Equation::region1>(p_bar, t_celsius, use_physical);
      case 2: return use_physical_state<O, Equation::region2>(p_bar, t_celsius, use_physical);
      case 5: return use_physical_state<O, Equation::region5>(p_bar, t_celsius, use_physical);
      case 3: return use_state_of_equation<O, Equation::region3>(p_bar, t_celsius, use, none);
      default: break;
    }
    // Outside IF97, or an argument to refuse: the checks, and with
    // CHECKRANGEMODE 0 the equation that extrapolates, with every test.
    return use_state_in_region<O>(checked_region_pt(p_bar, t_celsius), p_bar, t_celsius, use,
                                  none);
  } else {
    const bool inside = E != Equation::region3 && p_bar > 0.0 &&
                        in_rectangle_above_zero_pressure(rectangle_of(E), p_bar, t_celsius);
    if constexpr (physical_throughout_rectangle(E)) {
      if (inside) [[likely]] return use_physical_state<O, E>(p_bar, t_celsius, use_physical);
      if (!checked_pt(E, p_bar, t_celsius)) return none;
      return use_state_of_equation<O, E>(p_bar, t_celsius, use, none);
    } else {
      if (!inside && !checked_pt(E, p_bar, t_celsius)) [[unlikely]] return none;
      return use_state_of_equation<O, E>(p_bar, t_celsius, use, none);
    }
  }
}

// The same, as a state of its own, for the entries that read several
// members.
template <if97::Order O, Equation E>
std::optional<if97::State> state_pt(double p_bar, double t_celsius) noexcept {
  return use_state_pt<O, E>(
      p_bar, t_celsius, [](const if97::State& s) { return std::optional<if97::State>(s); },
      std::optional<if97::State>());
}

// Region 3 from (rho, t): its equation at any density within its
// temperatures, where it gives a pressure of its range.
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
