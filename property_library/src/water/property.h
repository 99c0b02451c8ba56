// The property codes of the water and steam entries, in library units, as
// functions of one IF97 state; and their two-phase means.
#pragma once

#include <cstddef>
#include <iterator>

#include "if97/if97.h"
#include "transport/transport.h"
#include "water/units.h"

namespace tulkvr6::water {

enum class Property {
  V, D, U, H, S, CP, CV, W, JOULETHOMPSON, K, DDDHP, DDDPH, CVDP, P, T,
  DYNVIS, KINVIS, THERMCOND, PRANDTLE,
};

// The releases beyond IF97 whose range a code's value is held to: the
// transport codes come from the transport releases (the Prandtl number from
// both).
enum class ReleaseRange { none, viscosity, conductivity, viscosity_and_conductivity };

// What the entries need to know of a property code, one row per code.
// name is the code as the catalog's rows write it; symbol and unit are what
// error texts show (the three density and pressure
// derivatives are named "value" there); order is the members the state of
// an argument pair other than (p, t) is built with, order_at_pt those of the
// (p, t) entries, which build only what the code reads. A code that divides
// by (dp/drho)_T needs a mechanically stable state.
struct PropertyTraits {
  Property code;
  const char* name;
  const char* symbol;
  const char* unit;
  if97::Order order;
  if97::Order order_at_pt;
  bool needs_stability;
  ReleaseRange release;
};

namespace property_traits_detail {
using if97::Order;
using enum ReleaseRange;
inline constexpr PropertyTraits kRows[] = {
    {Property::V, "V", "v", "m^3/kg", Order::first, Order::first, false, none},
    {Property::D, "D", "rho", "kg/m^3", Order::first, Order::first, false, none},
    {Property::U, "U", "u", "kJ/kg", Order::first, Order::first, false, none},
    {Property::H, "H", "h", "kJ/kg", Order::first, Order::enthalpy, false, none},
    {Property::S, "S", "s", "kJ/(kg K)", Order::first, Order::first, false, none},
    {Property::CP, "CP", "cp", "kJ/(kg K)", Order::second, Order::heat_capacity, true, none},
    {Property::CV, "CV", "cv", "kJ/(kg K)", Order::second, Order::second, false, none},
    {Property::W, "W", "w", "m/s", Order::second, Order::speed_of_sound, true, none},
    // (dT/dp)_h
    {Property::JOULETHOMPSON, "JOULETHOMPSON", "Joule-Thomson coefficient", "K/bar", Order::second,
     Order::second, true, none},
    // w^2/(p v), p in Pa
    {Property::K, "K", "isentropic exponent", "", Order::second, Order::second, true, none},
    // (drho/dh)_p, (drho/dp)_h and (dp/dT)_v
    {Property::DDDHP, "DDDHP", "value", "(kg/m^3)/(kJ/kg)", Order::second, Order::second, true,
     none},
    {Property::DDDPH, "DDDPH", "value", "(kg/m^3)/bar", Order::second, Order::second, true, none},
    {Property::CVDP, "CVDP", "value", "bar/K", Order::second, Order::second, true, none},
    {Property::P, "P", "p", "bar", Order::first, Order::first, false, none},
    {Property::T, "T", "t", "\u00b0C", Order::first, Order::first, false, none},
    // The viscosities read v alone; the conductivity and the Prandtl number
    // the members of the conductivity.
    {Property::DYNVIS, "DYNVIS", "eta", "Pa s", Order::first, Order::volume, false, viscosity},
    {Property::KINVIS, "KINVIS", "nu", "m^2/s", Order::first, Order::volume, false, viscosity},
    {Property::THERMCOND, "THERMCOND", "lambda", "W/(m K)", Order::second, Order::transport, true,
     conductivity},
    {Property::PRANDTLE, "PRANDTLE", "Prandtl number", "", Order::second, Order::transport, true,
     viscosity_and_conductivity},
};

constexpr bool rows_in_code_order() noexcept {
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    if (static_cast<std::size_t>(kRows[i].code) != i) return false;
  }
  return std::size(kRows) == static_cast<std::size_t>(Property::PRANDTLE) + 1;
}
static_assert(rows_in_code_order(), "one row per property code, in the order of the codes");
}  // namespace property_traits_detail

inline constexpr auto& kPropertyTraits = property_traits_detail::kRows;

template <Property P>
inline constexpr const PropertyTraits& kTraits =
    property_traits_detail::kRows[static_cast<std::size_t>(P)];

// (dT/dp)_h in K/MPa: at constant h, dh = (dh/dp)_T dp + cp dT = 0.
inline double joule_thomson_per_megapascal(const if97::State& s) noexcept {
  return -s.dh_dp_T / s.cp;
}

inline double viscosity_of(const if97::State& s) noexcept {
  return transport::viscosity(1.0 / s.v, s.T);
}

// The conductivity's critical enhancement takes (drho/dp)_T = -(dv/dp)_T / v^2.
inline double conductivity_of(const if97::State& s) noexcept {
  return transport::thermal_conductivity(
      {1.0 / s.v, s.T, s.cp, s.cv, -s.dv_dp_T / (s.v * s.v)});
}

template <Property P>
double select(const if97::State& s) noexcept {
  if constexpr (P == Property::V) {
    return s.v;
  } else if constexpr (P == Property::D) {
    return 1.0 / s.v;
  } else if constexpr (P == Property::U) {
    return s.u;
  } else if constexpr (P == Property::H) {
    return s.h;
  } else if constexpr (P == Property::S) {
    return s.s;
  } else if constexpr (P == Property::CP) {
    return s.cp;
  } else if constexpr (P == Property::CV) {
    return s.cv;
  } else if constexpr (P == Property::W) {
    return s.w;
  } else if constexpr (P == Property::JOULETHOMPSON) {
    return joule_thomson_per_megapascal(s) / 10.0;
  } else if constexpr (P == Property::K) {
    return s.w * s.w / (s.p * 1e6 * s.v);
  } else if constexpr (P == Property::DDDHP) {
    // rho = 1/v; at constant p both move with T: (drho/dh)_p = -(dv/dT)_p / (v^2 cp).
    return -s.dv_dT_p / (s.v * s.v * s.cp);
  } else if constexpr (P == Property::DDDPH) {
    // (dv/dp)_h = (dv/dp)_T + (dv/dT)_p (dT/dp)_h, per MPa; per bar is a tenth.
    const double dv_dp_h = s.dv_dp_T + s.dv_dT_p * joule_thomson_per_megapascal(s);
    return -dv_dp_h / (s.v * s.v) / 10.0;
  } else if constexpr (P == Property::CVDP) {
    // (dp/dT)_v = -(dv/dT)_p / (dv/dp)_T, MPa/K; bar/K is ten times that.
    return -s.dv_dT_p / s.dv_dp_T * 10.0;
  } else if constexpr (P == Property::DYNVIS) {
    return viscosity_of(s);
  } else if constexpr (P == Property::KINVIS) {
    return viscosity_of(s) * s.v;
  } else if constexpr (P == Property::THERMCOND) {
    return conductivity_of(s);
  } else if constexpr (P == Property::PRANDTLE) {
    // cp in J/(kg K), so that Pa s times J/(kg K) over W/(m K) is 1.
    return viscosity_of(s) * s.cp * 1e3 / conductivity_of(s);
  } else if constexpr (P == Property::T) {
    return celsius(s.T);
  } else {
    static_assert(P == Property::P);
    return bar(s.p);
  }
}

// Two-phase values are the mass-weighted means of the saturated phases; for
// density the mean is taken of the specific volume.
template <Property P>
double two_phase_mean(const if97::SaturatedPair& pair, double x) noexcept {
  if constexpr (P == Property::D) {
    return 1.0 / ((1.0 - x) * pair.liquid.v + x * pair.vapour.v);
  } else {
    return (1.0 - x) * select<P>(pair.liquid) + x * select<P>(pair.vapour);
  }
}

// The quantity whose mean gives the two-phase value, for the inverse x(t, y):
// v for density, the property itself otherwise.
template <Property P>
double mixing_quantity(const if97::State& s) noexcept {
  if constexpr (P == Property::D) {
    return s.v;
  } else {
    return select<P>(s);
  }
}
template <Property P>
double mixing_quantity_of_value(double value) noexcept {
  if constexpr (P == Property::D) {
    return 1.0 / value;
  } else {
    return value;
  }
}

}  // namespace tulkvr6::water
