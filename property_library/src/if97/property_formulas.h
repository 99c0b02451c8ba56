// The thermodynamic properties of a State, written once for every region:
// from the reduced Gibbs free energy gamma(pi, tau) of regions 1, 2 and 5,
// and from the reduced Helmholtz free energy phi(delta, tau) of region 3.
// Each region supplies only its derivatives.
#pragma once

#include "if97/if97.h"

namespace if97 {

// gamma = g / (R T) and its derivatives in pi = p / p* and tau = T* / T.
struct GibbsDerivatives {
  double g, g_pi, g_pipi, g_tau, g_tautau, g_pitau;
};

// phi = f / (R T) and its derivatives in delta = rho / rho* and tau = T* / T.
struct HelmholtzDerivatives {
  double f, f_d, f_dd, f_t, f_tt, f_dt;
};

// p in MPa, T in K; p_star is the region's reducing pressure (MPa), tau its
// reduced inverse temperature at T.
State state_from_gibbs(double p, double T, double p_star, double tau,
                       const GibbsDerivatives& gamma);

// rho in kg/m^3, T in K; delta and tau the reduced density and inverse
// temperature at (rho, T).
State state_from_helmholtz(double rho, double T, double delta, double tau,
                           const HelmholtzDerivatives& phi);

}  // namespace if97
