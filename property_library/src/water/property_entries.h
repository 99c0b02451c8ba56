// The water and steam entries that return one property: one template per
// argument code, instantiated for each property code by the export rows.
// Each clears the last error, checks its arguments, finds the state and
// selects the property; on failure it returns NaN with the error set.
#pragma once

#include <cmath>
#include <optional>

#include "core/failure_value.h"
#include "core/last_error.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "water/equation.h"
#include "water/input_checks.h"
#include "water/property.h"
#include "water/ranges.h"
#include "water/states.h"
#include "water/states_rho_t.h"
#include "water/units.h"

namespace tulkvr6::water {

// cp, w, the isentropic exponent, the Joule-Thomson coefficient, the
// density derivatives, (dp/dT)_v and the conductivity's critical
// enhancement divide by (dp/drho)_T, so they need a mechanically stable
// state, (drho/dp)_T > 0; at the critical point, where IF97 gives none, they
// diverge, and a number there would be made up. Sets code 1 otherwise, naming
// the quantity, whatever CHECKRANGEMODE. Inline, with the report out of
// line, as cp and w pass here on every call. The report takes the three
// members it names by value: a state whose address reached it would have to
// be written out whole on every call.
void report_unstable(const char* quantity, double p_mpa, double T, double v) noexcept;
inline bool stable_for(const char* quantity, const if97::State& s) noexcept {
  if (s.dv_dp_T < 0.0) return true;
  report_unstable(quantity, s.p, s.T, s.v);
  return false;
}

// What a code's value needs of a state beyond IF97's range: the range of the
// release it comes from, and a stable state where it needs one. A state known
// to be stable (states.h, use_physical_state) skips that test.
template <Property P, bool kKnownStable = false>
bool admits_state(const if97::State& s) noexcept {
  constexpr const PropertyTraits& kCode = kTraits<P>;
  using enum ReleaseRange;
  if constexpr (kCode.release != none) {
    const double p = bar(s.p), t = celsius(s.T);
    if constexpr (kCode.release != conductivity) {
      if (!admits_viscosity_release(p, t)) return false;
    }
    if constexpr (kCode.release != viscosity) {
      if (!admits_conductivity_release(p, t)) return false;
    }
  }
  if constexpr (kCode.needs_stability && !kKnownStable) {
    return stable_for(kCode.symbol, s);
  } else {
    return true;
  }
}

template <Property P, bool kKnownStable = false>
double selected(const if97::State& state) noexcept {
  return admits_state<P, kKnownStable>(state) ? select<P>(state) : kNaN;
}
template <Property P>
double selected(const std::optional<if97::State>& state) noexcept {
  return state ? selected<P>(*state) : kNaN;
}
// selected<P> as one callable, for use_state_pt.
template <Property P, bool kKnownStable = false>
inline constexpr auto kSelect = [](const if97::State& state) noexcept {
  return selected<P, kKnownStable>(state);
};

// The two-phase mean, when both saturated phases admit the code.
template <Property P>
double mean_of(const std::optional<if97::SaturatedPair>& pair, double x) noexcept {
  if (!pair || !admits_state<P>(pair->liquid) || !admits_state<P>(pair->vapour)) return kNaN;
  return two_phase_mean<P>(*pair, x);
}

// (p, t), by the region found or by the qualifier's equation. Always inline,
// so that the export table's finite check and the entry are one function.
template <Property P, Equation E>
[[gnu::always_inline]] inline double by_pt(double p, double t) noexcept {
  return use_state_pt_entry<kTraits<P>.order_at_pt, E>(p, t, kSelect<P>, kSelect<P, true>, kNaN);
}

// (rho, t) by the equation of region 3 (the members qualified 3).
template <Property P>
double by_rho_t(double rho, double t) noexcept {
  if (!finite(density(rho), temperature_celsius(t)) || !positive(density(rho))) return kNaN;
  return selected<P>(state_rho_t<kTraits<P>.order>(rho, t));
}

// (rho, t) in the IF97 region that holds the density at t
// (states_rho_t.h), the state the (p, t) entries give at its pressure.
template <Property P>
double by_rho_t_found(double rho, double t) noexcept {
  if (!finite(density(rho), temperature_celsius(t)) || !positive(density(rho))) return kNaN;
  return selected<P>(state_rho_t_found<kTraits<P>.order_at_pt>(rho, t));
}

// (rho, t) for the dynamic viscosity, which is a function of (rho, T)
// alone: no equation of state, so any density and temperature of the
// release's range.
double viscosity_rho_t(double rho, double t) noexcept;

// Saturated water (SWT) or saturated steam (SST) at t.
template <Property P, Phase Ph>
double saturated(double t) noexcept {
  if (!finite(temperature_celsius(t))) return kNaN;
  const auto pair = saturated_pair(t);
  return pair ? selected<P>(phase_of(*pair, Ph)) : kNaN;
}

// Two-phase state at saturation temperature t with vapour fraction x.
template <Property P>
double by_stx(double t, double x) noexcept {
  if (!finite(temperature_celsius(t), vapour_fraction(x)) || !fraction(x)) return kNaN;
  return mean_of<P>(saturated_pair(t), x);
}

void report_x_undefined(double t) noexcept;
void report_outside_two_phase(const PropertyTraits& name, double value, double liquid, double vapour,
                              double t) noexcept;

// The vapour fraction at saturation temperature t whose two-phase value of
// the property is the given one (inverse of by_stx).
template <Property P>
double x_by_st(double t, double value) noexcept {
  if (!finite(temperature_celsius(t), Argument{kTraits<P>.symbol, kTraits<P>.unit, value})) {
    return kNaN;
  }
  const auto pair = saturated_pair(t);
  if (!pair) return kNaN;
  const double liquid = mixing_quantity<P>(pair->liquid);
  const double vapour = mixing_quantity<P>(pair->vapour);
  if (liquid == vapour) {
    report_x_undefined(t);
    return kNaN;
  }
  if (!admits_state<P>(pair->liquid) || !admits_state<P>(pair->vapour)) return kNaN;
  const double x = (mixing_quantity_of_value<P>(value) - liquid) / (vapour - liquid);
  const bool inside = x >= 0.0 && x <= 1.0;
  if (!std::isfinite(x) || (!inside && range_checks_enabled())) {
    report_outside_two_phase(kTraits<P>, value, select<P>(pair->liquid),
                             select<P>(pair->vapour), t);
    return kNaN;
  }
  return x;
}

// (p, t) with a vapour fraction that counts on the saturation line only.
template <Property P>
double by_ptx(double p, double t, double x) noexcept {
  if (!finite(pressure_bar(p), temperature_celsius(t), vapour_fraction(x)) ||
      !positive(pressure_bar(p)) || !fraction(x)) {
    return kNaN;
  }
  if (on_saturation_line(p, t)) {
    return mean_of<P>(saturated_pair(celsius(if97::saturation_temperature(megapascal(p)))), x);
  }
  return use_state_pt<kTraits<P>.order_at_pt, Equation::found>(p, t, kSelect<P>, kNaN);
}

}  // namespace tulkvr6::water
