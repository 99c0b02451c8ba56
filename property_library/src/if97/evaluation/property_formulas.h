// The thermodynamic properties of a State, written once for every region:
// from the reduced Gibbs free energy gamma(pi, tau) of regions 1, 2 and 5,
// and from the reduced Helmholtz free energy phi(delta, tau) of region 3.
// Each region supplies only its derivatives, as far as the order asks.
#pragma once

#include <cmath>
#include <limits>

#include "if97/if97.h"
#include "if97/evaluation/power_series.h"

namespace if97 {

// gamma = g / (R T) and its derivatives in pi = p / p* and tau = T* / T.
struct GibbsDerivatives {
  double g, g_pi, g_pipi, g_tau, g_tautau, g_pitau;
};

// phi = f / (R T) and its derivatives in delta = rho / rho* and tau = T* / T.
struct HelmholtzDerivatives {
  double f, f_d, f_dd, f_t, f_tt, f_dt;
};

// The series derivatives that the members of a State are made from: g for
// s; g_pi for v and u; g_tau for h, u and s; and the second derivatives for
// cp, cv, w and (dv/dp)_T. In every Gibbs series of IF97 the second variable
// is tau (or tau shifted), so cp needs the second derivative in y alone. The
// same holds of phi(delta, tau) for the two sets region 3 gives.
constexpr Wanted wanted_for(Order O) {
  const bool second = O.has(Order::cv | Order::w | Order::derivatives);
  return Wanted{.f = O.has(Order::s),
                .x = second || O.has(Order::v | Order::u),
                .y = O.has(Order::h | Order::u | Order::s),
                .xx = second || O.has(Order::dv_dp_T),
                .yy = second || O.has(Order::cp),
                .xy = second};
}

namespace formulas_detail {

// p * v in MPa * m^3/kg is 1000 times the same energy in kJ/kg; and the
// other way round (multiplying, which is cheaper than dividing by 1000).
inline constexpr double kJoulesPerKiloJoule = 1e3;
inline constexpr double kKiloJoulesPerJoule = 1e-3;

// A first-order State has no second derivatives to make these from.
inline void leave_second_order_unknown(State& s) {
  constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
  s.cp = s.cv = s.w = kUnknown;
  s.dv_dp_T = s.du_dp_T = s.ds_dp_T = s.dh_dp_T = kUnknown;
  s.dv_dT_p = s.du_dT_p = s.ds_dT_p = s.dh_dT_p = kUnknown;
}

// The eight derivatives follow from v, cp and the two derivatives of v by
// Maxwell's relation (ds/dp)_T = -(dv/dT)_p and from dh = T ds + v dp,
// u = h - p v.
inline void fill_derivatives(State& s, double dv_dp_T, double dv_dT_p) {
  s.dv_dp_T = dv_dp_T;
  s.dv_dT_p = dv_dT_p;
  s.ds_dp_T = -kJoulesPerKiloJoule * dv_dT_p;
  s.dh_dp_T = kJoulesPerKiloJoule * (s.v - s.T * dv_dT_p);
  s.du_dp_T = s.dh_dp_T - kJoulesPerKiloJoule * (s.v + s.p * dv_dp_T);
  s.ds_dT_p = s.cp / s.T;
  s.dh_dT_p = s.cp;
  s.du_dT_p = s.cp - kJoulesPerKiloJoule * s.p * dv_dT_p;
}

// The pieces of the second-order members of a Gibbs equation, each written
// once, so that every order that gives a member computes it alike.
inline double tau2_g_tautau(double tau, const GibbsDerivatives& gamma) {
  return tau * tau * gamma.g_tautau;
}
inline double g_pi_minus_tau_g_pitau(double tau, const GibbsDerivatives& gamma) {
  return gamma.g_pi - tau * gamma.g_pitau;
}
inline double heat_capacity_p(double tau2_gtt) { return -kGasConstant * tau2_gtt; }
// w^2 = R T g_pi^2 / ((g_pi - tau g_pitau)^2 / (tau^2 g_tautau) - g_pipi),
// with numerator and denominator times tau^2 g_tautau: one division instead
// of two on the path to the root (a few units in the last place apart).
inline double speed_of_sound(double RT, double tau2_gtt, double a, const GibbsDerivatives& gamma) {
  return std::sqrt(kJoulesPerKiloJoule * RT * gamma.g_pi * gamma.g_pi * tau2_gtt /
                   (a * a - gamma.g_pipi * tau2_gtt));
}
inline double dv_dp_T_of(double RT, double per_p_star, const GibbsDerivatives& gamma) {
  return RT * gamma.g_pipi * per_p_star * per_p_star * kKiloJoulesPerJoule;
}

// cp and cv of a Gibbs equation; returns gamma_pi - tau gamma_pitau, which
// the other second-order members share.
inline double fill_heat_capacities(State& s, double tau, const GibbsDerivatives& gamma) {
  const double tau2_gtt = tau2_g_tautau(tau, gamma);
  const double a = g_pi_minus_tau_g_pitau(tau, gamma);
  s.cp = heat_capacity_p(tau2_gtt);
  s.cv = kGasConstant * (-tau2_gtt + a * a / gamma.g_pipi);
  return a;
}

}  // namespace formulas_detail

// p in MPa, T in K; p_star is the region's reducing pressure (MPa), tau its
// reduced inverse temperature at T. Inline, so that each region builds its
// State in place.
template <Order O>
inline State state_from_gibbs(double p, double T, double p_star, double tau,
                              const GibbsDerivatives& gamma) {
  using namespace formulas_detail;
  State s;
  const double RT = kGasConstant * T;
  const double per_p_star = 1.0 / p_star;
  const double pi = p * per_p_star;
  s.p = p;
  s.T = T;
  // v = R T gamma_pi / p*, in m^3/kg once kJ/MPa is turned into m^3.
  constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
  s.v = O.has(Order::v) ? RT * gamma.g_pi * per_p_star * kKiloJoulesPerJoule : kUnknown;
  s.h = O.has(Order::h) ? RT * tau * gamma.g_tau : kUnknown;
  s.u = O.has(Order::u) ? RT * (tau * gamma.g_tau - pi * gamma.g_pi) : kUnknown;
  s.s = O.has(Order::s) ? kGasConstant * (tau * gamma.g_tau - gamma.g) : kUnknown;
  if constexpr (O.has(Order::derivatives)) {
    const double a = fill_heat_capacities(s, tau, gamma);
    s.w = speed_of_sound(RT, tau2_g_tautau(tau, gamma), a, gamma);
    const double dv_dp_T = dv_dp_T_of(RT, per_p_star, gamma);
    const double dv_dT_p = kGasConstant * a * per_p_star * kKiloJoulesPerJoule;
    fill_derivatives(s, dv_dp_T, dv_dT_p);
  } else {
    leave_second_order_unknown(s);
    if constexpr (O.has(Order::cv)) {
      fill_heat_capacities(s, tau, gamma);
    } else if constexpr (O.has(Order::cp)) {
      s.cp = heat_capacity_p(tau2_g_tautau(tau, gamma));
    }
    if constexpr (O.has(Order::w)) {
      s.w = speed_of_sound(RT, tau2_g_tautau(tau, gamma), g_pi_minus_tau_g_pitau(tau, gamma),
                           gamma);
    }
    if constexpr (O.has(Order::dv_dp_T)) s.dv_dp_T = dv_dp_T_of(RT, per_p_star, gamma);
  }
  return s;
}

// rho in kg/m^3, T in K; delta and tau the reduced density and inverse
// temperature at (rho, T).
template <Order O>
inline State state_from_helmholtz(double rho, double T, double delta, double tau,
                                  const HelmholtzDerivatives& phi) {
  static_assert(O == Order::first || O == Order::second,
                "cp of the Helmholtz equation needs every second derivative");
  using namespace formulas_detail;
  State s;
  const double RT = kGasConstant * T;
  // rho R T is in kPa.
  s.p = rho * RT * delta * phi.f_d * kKiloJoulesPerJoule;
  s.T = T;
  s.v = 1.0 / rho;
  s.u = RT * tau * phi.f_t;
  s.s = kGasConstant * (tau * phi.f_t - phi.f);
  s.h = RT * (tau * phi.f_t + delta * phi.f_d);
  if constexpr (O == Order::first) {
    leave_second_order_unknown(s);
  } else {
    const double tau2_ftt = tau * tau * phi.f_tt;
    const double b = delta * phi.f_d - delta * tau * phi.f_dt;
    const double c = 2.0 * delta * phi.f_d + delta * delta * phi.f_dd;
    s.cv = -kGasConstant * tau2_ftt;
    s.cp = kGasConstant * (-tau2_ftt + b * b / c);
    s.w = std::sqrt(kJoulesPerKiloJoule * RT * (c - b * b / tau2_ftt));
    const double dp_drho_T = RT * c * kKiloJoulesPerJoule;
    const double dp_dT_rho = rho * kGasConstant * b * kKiloJoulesPerJoule;
    const double dv_dp_T = -1.0 / (rho * rho * dp_drho_T);
    fill_derivatives(s, dv_dp_T, -dp_dT_rho * dv_dp_T);
  }
  return s;
}

}  // namespace if97
