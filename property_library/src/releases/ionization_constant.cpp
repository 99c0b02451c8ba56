// Ionization constant pKw, IAPWS R11-24.
#include <cmath>

#include "releases/ionization_constant_coefficients.h"
#include "releases/releases.h"

namespace releases {

double ionization_constant(double rho, double T) {
  using namespace ionization_constant_data;
  const double d = rho / kReferenceDensity;
  const double r = 1.0 / T;
  const double Q = d * std::exp(kAlpha[0] + r * (kAlpha[1] + r * kAlpha[2] * std::cbrt(d * d)));
  const double ideal_gas = kGamma[0] + r * (kGamma[1] + r * (kGamma[2] + r * kGamma[3]));
  return -2.0 * kHydrationNumber *
             (std::log10(1.0 + Q) - Q / (Q + 1.0) * d * (kBeta[0] + r * kBeta[1] + kBeta[2] * d)) +
         ideal_gas + 2.0 * std::log10(kMolarMass);
}

}  // namespace releases
