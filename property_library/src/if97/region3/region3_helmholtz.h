// The basic equation of region 3 as its reduced Helmholtz derivatives, for
// the iterations that need p(rho, T) and g(rho, T) without a whole State.
#pragma once

#include "if97/evaluation/property_formulas.h"

namespace if97 {

// delta = rho / 322 kg/m^3, tau = 647.096 K / T.
HelmholtzDerivatives region3_helmholtz(double delta, double tau);

// Pressure (MPa), its derivative in density (MPa m^3/kg) and the specific
// Gibbs energy (kJ/kg) at (rho, T): what the density iterations match.
struct Region3Point {
  double p;
  double dp_drho;
  double g;
};
Region3Point region3_point(double rho, double T, const HelmholtzDerivatives& phi);

}  // namespace if97
