// Static dielectric constant, IAPWS R8-97: the Harris-Alder g factor and
// the Kirkwood-Fröhlich equation solved for epsilon.
#include <cmath>

#include "releases/dielectric_constant_coefficients.h"
#include "releases/releases.h"

namespace releases {

double dielectric_constant(double rho, double T) {
  using namespace dielectric_constant_data;
  const double delta = rho / kCriticalDensity;
  const double inverse_temperature = kCriticalTemperature / T;
  double g = 1.0 + kN12 * delta * std::pow(T / kN12Temperature - 1.0, kN12Exponent);
  for (const Term& term : kTerms) {
    g += term.N * std::pow(delta, term.i) * std::pow(inverse_temperature, term.j);
  }
  const double permittivity_of_vacuum =
      1.0 / (kMagneticConstant * kSpeedOfLight * kSpeedOfLight);
  const double molecules_per_volume = kAvogadro * rho / kMolarMass;  // 1/m^3
  const double A = molecules_per_volume * kDipoleMoment * kDipoleMoment * g /
                   (permittivity_of_vacuum * kBoltzmann * T);
  const double B = molecules_per_volume * kPolarizability / (3.0 * permittivity_of_vacuum);
  return (1.0 + A + 5.0 * B + std::sqrt(9.0 + 2.0 * A + 18.0 * B + A * A + 10.0 * A * B + 9.0 * B * B)) /
         (4.0 * (1.0 - B));
}

}  // namespace releases
