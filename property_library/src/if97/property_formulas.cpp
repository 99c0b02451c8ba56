#include "if97/property_formulas.h"

#include <cmath>

namespace if97 {
namespace {

// p * v in MPa * m^3/kg is 1000 times the same energy in kJ/kg; and the
// other way round (multiplying, which is cheaper than dividing by 1000).
constexpr double kJoulesPerKiloJoule = 1e3;
constexpr double kKiloJoulesPerJoule = 1e-3;

// The eight derivatives follow from v, cp and the two derivatives of v by
// Maxwell's relation (ds/dp)_T = -(dv/dT)_p and from dh = T ds + v dp,
// u = h - p v.
void fill_derivatives(State& s, double dv_dp_T, double dv_dT_p) {
  s.dv_dp_T = dv_dp_T;
  s.dv_dT_p = dv_dT_p;
  s.ds_dp_T = -kJoulesPerKiloJoule * dv_dT_p;
  s.dh_dp_T = kJoulesPerKiloJoule * (s.v - s.T * dv_dT_p);
  s.du_dp_T = s.dh_dp_T - kJoulesPerKiloJoule * (s.v + s.p * dv_dp_T);
  s.ds_dT_p = s.cp / s.T;
  s.dh_dT_p = s.cp;
  s.du_dT_p = s.cp - kJoulesPerKiloJoule * s.p * dv_dT_p;
}

}  // namespace

State state_from_gibbs(double p, double T, double p_star, double tau,
                       const GibbsDerivatives& gamma) {
  State s{};
  const double RT = kGasConstant * T;
  const double per_p_star = 1.0 / p_star;
  const double pi = p * per_p_star;
  s.p = p;
  s.T = T;
  // v = R T gamma_pi / p*, in m^3/kg once kJ/MPa is turned into m^3.
  s.v = RT * gamma.g_pi * per_p_star * kKiloJoulesPerJoule;
  s.h = RT * tau * gamma.g_tau;
  s.u = RT * (tau * gamma.g_tau - pi * gamma.g_pi);
  s.s = kGasConstant * (tau * gamma.g_tau - gamma.g);
  const double tau2_gtt = tau * tau * gamma.g_tautau;
  const double a = gamma.g_pi - tau * gamma.g_pitau;
  s.cp = -kGasConstant * tau2_gtt;
  s.cv = kGasConstant * (-tau2_gtt + a * a / gamma.g_pipi);
  s.w = std::sqrt(kJoulesPerKiloJoule * RT * gamma.g_pi * gamma.g_pi /
                  (a * a / tau2_gtt - gamma.g_pipi));
  const double dv_dp_T = RT * gamma.g_pipi * per_p_star * per_p_star * kKiloJoulesPerJoule;
  const double dv_dT_p = kGasConstant * a * per_p_star * kKiloJoulesPerJoule;
  fill_derivatives(s, dv_dp_T, dv_dT_p);
  return s;
}

State state_from_helmholtz(double rho, double T, double delta, double tau,
                           const HelmholtzDerivatives& phi) {
  State s{};
  const double RT = kGasConstant * T;
  // rho R T is in kPa.
  s.p = rho * RT * delta * phi.f_d * kKiloJoulesPerJoule;
  s.T = T;
  s.v = 1.0 / rho;
  s.u = RT * tau * phi.f_t;
  s.s = kGasConstant * (tau * phi.f_t - phi.f);
  s.h = RT * (tau * phi.f_t + delta * phi.f_d);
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
  return s;
}

}  // namespace if97
