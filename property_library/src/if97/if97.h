// The IAPWS-IF97 equations of water and steam, in the units of the release:
// p in MPa, T in K, v in m^3/kg, u and h in kJ/kg, s, cp and cv in kJ/(kg K),
// w in m/s. These functions compute; they do not check ranges and do not touch
// the library's last-error state: the entry layer decides what is valid.
#pragma once

#include <cmath>
#include <limits>
#include <optional>

#include "solvers/round_off.h"

namespace if97 {

inline constexpr double kGasConstant = 0.461526;     // R, kJ/(kg K)
inline constexpr double kCriticalTemperature = 647.096;  // K
inline constexpr double kCriticalPressure = 22.064;      // MPa
inline constexpr double kCriticalDensity = 322.0;        // kg/m^3
inline constexpr double kTriplePointTemperature = 273.16;  // K, where the releases beside IF97 begin

// The limits of the regions in (p, T), which the region finder compares with
// (limits.h); the ranges of validity above the equations are made of them.
inline constexpr double kMinTemperature = 273.15;          // K, all regions
inline constexpr double kRegion13Temperature = 623.15;     // K, regions 1 | 3
inline constexpr double kB23MaxTemperature = 863.15;       // K, end of B23
inline constexpr double kRegion2MaxTemperature = 1073.15;  // K, regions 2 | 5
inline constexpr double kRegion5MaxTemperature = 2273.15;  // K
inline constexpr double kMaxPressure = 100.0;              // MPa, regions 1-3
inline constexpr double kRegion5MaxPressure = 50.0;        // MPa
inline constexpr double kRegion2aMaxPressure = 4.0;        // MPa, 2a | 2b, 2c
inline constexpr double kMetastableMaxPressure = 10.0;     // MPa, metastable vapour

// One state with every quantity that the property codes are made from.
// The eight derivatives are taken at constant T (per MPa) and at constant p
// (per K), in the units above.
struct State {
  double p, T, v, u, s, h, cp, cv, w;
  double dv_dp_T, du_dp_T, ds_dp_T, dh_dp_T;
  double dv_dT_p, du_dT_p, ds_dT_p, dh_dT_p;
};

// How an iteration decides that it has converged; the library's settings
// TOLERANCE, TOLERANCEMODE and MAXITERATION fill it.
// An absolute tolerance is in the IF97 unit of the matched quantity: MPa for
// a pressure, kJ/kg for a Gibbs energy. max_iterations counts correction
// steps; the start value is checked before the first one.
struct IterationControl {
  double tolerance = 1e-10;
  bool absolute = false;  // false: relative to the value sought
  int max_iterations = 100;
};

using tulkvr6::solvers::kRoundOffStep;
using tulkvr6::solvers::within_round_off;

// Newton's steps shrink until round-off in the residual stirs them; where
// the problem is ill-conditioned (next to the critical point) that floor lies
// above kRoundOffStep. A step already small (below the square root of the
// round-off, relative to x) that is no smaller than the step before marks
// the floor: further steps only wander within it.
inline constexpr double kSmallStep = 1.4901161193847656e-08;  // sqrt(2^-52)
inline bool at_round_off_floor(double step, double previous_step, double x) {
  return std::abs(step) <= kSmallStep * std::abs(x) && std::abs(step) >= std::abs(previous_step);
}

// The members of a State that an equation fills. It leaves every other
// member NaN and sums no series term that only those would need; a member
// is computed alike in every set that asks for it, so that it is the same to
// the last bit. cv comes with cp; derivatives are the eight derivatives of
// the State, which are made of all the other members. Region 3's Helmholtz
// equation gives first and second alone (its cp needs every second
// derivative).
struct Order {
  enum Member : unsigned {
    v = 1u << 0, h = 1u << 1, u = 1u << 2, s = 1u << 3,
    cp = 1u << 4, cv = 1u << 5, w = 1u << 6, dv_dp_T = 1u << 7, derivatives = 1u << 8,
  };
  // One bit per member: a set passes and compares as one integer.
  unsigned members = 0;
  // Whether the set holds any of the members given.
  constexpr bool has(unsigned wanted) const { return (members & wanted) != 0; }
  friend constexpr bool operator==(Order, Order) = default;

  static const Order first, second, first_and_cp, enthalpy_and_cp, enthalpy, heat_capacity,
      speed_of_sound, transport, volume;
};
inline constexpr Order Order::first{v | h | u | s};
inline constexpr Order Order::second{v | h | u | s | cp | cv | w | dv_dp_T | derivatives};
// The slope of h(T) that an iteration in T at fixed p steps on, with the
// state it checks (first_and_cp), or with h alone (enthalpy_and_cp).
inline constexpr Order Order::first_and_cp{v | h | u | s | cp};
inline constexpr Order Order::enthalpy_and_cp{h | cp};
// What the (p, t) entries of h, cp, w, the viscosities, the conductivity and
// the Prandtl number read; (dv/dp)_T for their stability check.
inline constexpr Order Order::enthalpy{v | h};
inline constexpr Order Order::heat_capacity{v | cp | dv_dp_T};
inline constexpr Order Order::speed_of_sound{v | w | dv_dp_T};
inline constexpr Order Order::transport{v | cp | cv | dv_dp_T};
inline constexpr Order Order::volume{v};

// The sets above, which the Gibbs regions 1, 2 and 5 are instantiated for:
// X(name) for each.
#define TULKVR6_IF97_GIBBS_ORDERS(X)                                                      \
  X(first) X(second) X(first_and_cp) X(enthalpy_and_cp) X(enthalpy) X(heat_capacity)     \
  X(speed_of_sound) X(transport) X(volume)

// Basic equations, each valid in its own region (and usable beyond it).
// Through ln(pi), regions 2 and 5 give an infinite v and s at p = 0 and NaN
// below; region 3 gives NaN throughout at rho <= 0; region 1 is a
// polynomial in p and gives numbers at any p.
template <Order O = Order::second>
State region1(double p, double T);
template <Order O = Order::second>
State region2(double p, double T);
template <Order O = Order::second>
State region2_metastable(double p, double T);
template <Order O = Order::second>
State region5(double p, double T);
template <Order O = Order::second>
State region3_rho_T(double rho, double T);

// Region 3 from (p, T): the supplementary backward v(p, T) as start value,
// refined by Newton's method on the basic equation until p(rho, T) matches p;
// where that start gives none or fails, the outer side of the branch (a
// dense liquid, or the ideal-gas density) is the start instead.
// Empty when the iteration does not converge within the control's limits.
template <Order O = Order::second>
std::optional<State> region3_p_T(double p, double T, const IterationControl& control);

// The same iteration from a given start density rho0 (kg/m^3), for entries
// that let the caller choose the branch. Empty when it does not converge or
// meets a mechanically unstable state ((dp/drho)_T <= 0).
template <Order O = Order::second>
std::optional<State> region3_p_T_from(double p, double T, double rho0,
                                      const IterationControl& control);

// Region 3 from p and h (kJ/kg) or s (kJ/(kg K)): Newton's method in
// (rho, T) on the basic equation from (rho0, T0) until both match to the
// control's tolerance, or a step no longer changes them. Empty when it does
// not converge within the control's limits or meets a mechanically unstable
// state ((dp/drho)_T <= 0).
std::optional<State> region3_p_h(double p, double h, double rho0, double T0,
                                 const IterationControl& control);
std::optional<State> region3_p_s(double p, double s, double rho0, double T0,
                                 const IterationControl& control);

// Region 4: the saturation line, 273.15 K <= T <= 647.096 K. Both
// equations extrapolate smoothly past the critical point (no NaN there);
// saturation_temperature is NaN for p <= 0.
double saturation_pressure(double T);     // MPa
double saturation_temperature(double p);  // K, 611.213 Pa <= p <= 22.064 MPa

// Saturated liquid and saturated vapour at T, from the basic equations at
// p = saturation_pressure(T): regions 1 and 2 up to 623.15 K, above it the
// liquid-side and vapour-side roots of region 3's p(rho, T) = p. Empty
// above 647.096 K, for NaN, and when the root finding does not converge.
struct SaturatedPair {
  State liquid;
  State vapour;
};
std::optional<SaturatedPair> saturated_states(double T, const IterationControl& control);

// The boundary between regions 2 and 3. b23_temperature is NaN below
// 13.918839778870 MPa, the vertex of the quadratic.
double b23_pressure(double T);     // MPa, 623.15 K <= T <= 863.15 K
double b23_temperature(double p);  // K, 16.5292 MPa <= p <= 100 MPa

// The boundary between subregions 2b and 2c, as p(h) and h(p);
// b2bc_enthalpy is NaN below 4.5257578905948 MPa.
double b2bc_pressure(double h);  // MPa, 6.546 MPa <= p <= 100 MPa
double b2bc_enthalpy(double p);  // kJ/kg

// The IF97 region of a (p, T) state: 1, 2, 3, 5, or 0 outside every region.
// A state on the saturation line itself is given to region 1 or 2 by the
// side it is reached from (below T_s(p): liquid); region 4 is never returned
// here, because (p, T) cannot tell a two-phase state.
int region_p_T(double p, double T);

// Subregion of region 2: 1 (2a, p <= 4 MPa), 2 (2b), 3 (2c).
int region2_subregion(double p, double T);

}  // namespace if97
