// The property codes of the water and steam entries, in library units, as
// functions of one IF97 state; and their two-phase means.
#pragma once

#include "if97/if97.h"
#include "transport/transport.h"
#include "water/units.h"

namespace tulkvr6::water {

enum class Property {
  V,              // m^3/kg
  D,              // kg/m^3
  U,              // kJ/kg
  H,              // kJ/kg
  S,              // kJ/(kg K)
  CP,             // kJ/(kg K)
  CV,             // kJ/(kg K)
  W,              // m/s
  JOULETHOMPSON,  // (dT/dp)_h, K/bar
  K,              // isentropic exponent w^2/(p v), p in Pa
  DDDHP,          // (drho/dh)_p, (kg/m^3)/(kJ/kg)
  DDDPH,          // (drho/dp)_h, (kg/m^3)/bar
  CVDP,           // (dp/dT)_v, bar/K
  P,              // bar
  T,              // °C
  DYNVIS,         // dynamic viscosity, Pa s
  KINVIS,         // kinematic viscosity mu / rho, m^2/s
  THERMCOND,      // thermal conductivity, W/(m K)
  PRANDTLE,       // Prandtl number mu cp / lambda
};

// The transport codes, whose values come from the transport releases (and
// whose ranges are those releases' own).
constexpr bool is_transport(Property p) noexcept {
  return p == Property::DYNVIS || p == Property::KINVIS || p == Property::THERMCOND ||
         p == Property::PRANDTLE;
}

// The derivative order a property code needs from the equations: v, rho,
// u, h, s, p and the viscosities come from the free energy and its first
// derivatives, every other code needs the second.
constexpr if97::Order order_for(Property p) noexcept {
  switch (p) {
    case Property::V:
    case Property::D:
    case Property::U:
    case Property::H:
    case Property::S:
    case Property::P:
    case Property::DYNVIS:
    case Property::KINVIS:
    case Property::T:
      return if97::Order::first;
    default:
      return if97::Order::second;
  }
}

// At (p, t) the conductivity and the Prandtl number take the narrower
// transport state, the viscosities the volume alone, and h, cp and w the
// state of their own order, which computes only what they need (the other entries' states are built at
// runtime orders that know only the three above).
constexpr if97::Order order_at_pt(Property p) noexcept {
  if (p == Property::THERMCOND || p == Property::PRANDTLE) return if97::Order::transport;
  if (p == Property::H) return if97::Order::enthalpy;
  if (p == Property::CP) return if97::Order::heat_capacity;
  if (p == Property::W) return if97::Order::speed_of_sound;
  if (p == Property::DYNVIS || p == Property::KINVIS) return if97::Order::volume;
  return order_for(p);
}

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

// Symbol and unit of a property in error texts.
struct PropertyName {
  const char* symbol;
  const char* unit;
};
template <Property P>
constexpr PropertyName property_name() noexcept {
  if constexpr (P == Property::V) return {"v", "m^3/kg"};
  else if constexpr (P == Property::D) return {"rho", "kg/m^3"};
  else if constexpr (P == Property::U) return {"u", "kJ/kg"};
  else if constexpr (P == Property::H) return {"h", "kJ/kg"};
  else if constexpr (P == Property::S) return {"s", "kJ/(kg K)"};
  else if constexpr (P == Property::CP) return {"cp", "kJ/(kg K)"};
  else if constexpr (P == Property::CV) return {"cv", "kJ/(kg K)"};
  else if constexpr (P == Property::W) return {"w", "m/s"};
  else if constexpr (P == Property::JOULETHOMPSON) return {"Joule-Thomson coefficient", "K/bar"};
  else if constexpr (P == Property::K) return {"isentropic exponent", ""};
  else if constexpr (P == Property::DYNVIS) return {"eta", "Pa s"};
  else if constexpr (P == Property::KINVIS) return {"nu", "m^2/s"};
  else if constexpr (P == Property::THERMCOND) return {"lambda", "W/(m K)"};
  else if constexpr (P == Property::PRANDTLE) return {"Prandtl number", ""};
  else return {"value", ""};
}

}  // namespace tulkvr6::water
