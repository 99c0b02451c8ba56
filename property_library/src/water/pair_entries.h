// The water and steam entries of the pairs (p, h), (p, s), (h, s) and
// (rho, h): one template per pair, instantiated for each property code and
// qualifier by the export rows. Each clears the last error, checks its
// arguments, finds the state and reads the property from it; on failure it
// returns NaN (or -1) with the error set.
#pragma once

#include "core/failure_value.h"
#include "core/last_error.h"
#include "water/input_checks.h"
#include "water/property.h"
#include "water/property_entries.h"
#include "water/solved_state.h"
#include "water/states_hs.h"
#include "water/states_pressure_given.h"

namespace tulkvr6::water {

// The value of the property code at the state, where the code's release
// admits the state (the transport codes); NaN with the error set otherwise
// and where no state was found.
template <Property P>
double value_or_nan(const std::optional<SolvedState>& s) noexcept {
  if (!s) return kNaN;
  if (s->region == kTwoPhaseRegion) return mean_of<P>(s->pair, s->x);
  return selected<P>(s->single);
}

inline Argument enthalpy(double h) noexcept { return {"h", "kJ/kg", h}; }
inline Argument entropy(double s) noexcept { return {"s", "kJ/(kg K)", s}; }

template <Quantity Q>
Argument given_argument(double y) noexcept {
  return Q == Quantity::h ? enthalpy(y) : entropy(y);
}

template <Quantity Q>
bool valid_p_given(double p, double y) noexcept {
  return finite(pressure_bar(p), given_argument<Q>(y)) && positive(pressure_bar(p));
}

// (p, h) and (p, s): Q names the second argument.
template <Property P, Quantity Q, Qualifier Qu>
double by_p_given(double p, double y) noexcept {
  if (!valid_p_given<Q>(p, y)) return kNaN;
  if constexpr (P == Property::T) {
    return temperature_p_given<Q>(Qu, p, y);
  } else {
    return value_or_nan<P>(state_p_given<Q>(Qu, p, y, kTraits<P>.order));
  }
}

// The vapour fraction from (p, h) or (p, s): 0 or 1 outside the two-phase
// region.
template <Quantity Q>
double vapour_fraction_p_given(double p, double y) noexcept {
  if (!valid_p_given<Q>(p, y)) return kNaN;
  const auto state = state_p_given<Q>(Qualifier::found, p, y, if97::Order::first);
  return state ? vapour_fraction_of(*state) : kNaN;
}

// The IF97 region of (p, h) or (p, s): 1, 2, 3, 5, 4 two-phase; 0 outside
// every region, which is an answer, not an error.
template <Quantity Q>
int area_p_given(double p, double y) noexcept {
  if (!valid_p_given<Q>(p, y)) return failure_value<int>();
  const RegionFound found = region_p_given<Q>(p, y);
  if (found.region != 0) return found.region;
  if (!found.outside) return failure_value<int>();
  clear_last_error();
  return 0;
}

inline bool valid_hs(double h, double s) noexcept { return finite(enthalpy(h), entropy(s)); }

// (h, s), by the region found or by the qualifier's equation.
template <Property P, Qualifier Qu>
double by_hs(double h, double s) noexcept {
  if (!valid_hs(h, s)) return kNaN;
  return value_or_nan<P>(state_hs(Qu, h, s, kTraits<P>.order));
}

double vapour_fraction_hs(double h, double s) noexcept;
int area_hs(double h, double s) noexcept;

// The saturation temperature of a two-phase (h, s): code 1 for a state of
// one phase.
double saturation_temperature_hs(double h, double s) noexcept;

// The entries with two results through pointers: they return the IF97
// region of the state as a double (4 two-phase) and write the two results;
// on failure NaN in all three.
template <Qualifier Qu>
double pressure_temperature_hs(double h, double s, double* p, double* t) noexcept;
double density_temperature_3hs(double h, double s, double* rho, double* t) noexcept;
double temperature_fraction_hs(double h, double s, double* t, double* x) noexcept;
template <Qualifier Qu>
double pressure_temperature_rho_h(double rho, double h, double* p, double* t) noexcept;

// The boundaries of the (h, s) diagram: HB13S, the enthalpy of the region
// 1 | 3 boundary (623.15 K) at s, refined on region 1's equation; TB23HS
// and PB23HS, the temperature (°C) and pressure (bar) of the B23 line at
// the (h, s) of a state near it, by the supplementary release's equation
// (a state off the line has no forward-consistent value of its own).
double b13_enthalpy_at(double s) noexcept;
double b23_temperature_hs_at(double h, double s) noexcept;
double b23_pressure_hs_at(double h, double s) noexcept;

// (rho, h) by region 3's equation.
template <Property P>
double by_rho_h_3(double rho, double h) noexcept {
  if (!finite(density(rho), enthalpy(h)) || !positive(density(rho))) return kNaN;
  return value_or_nan<P>(state_rho_h(Qualifier::region3, rho, h));
}

}  // namespace tulkvr6::water
