// Refractive index, IAPWS R9-97: the Lorentz-Lorenz function of density,
// temperature and wavelength, solved for n.
#include <cmath>

#include "releases/refractive_index_coefficients.h"
#include "releases/releases.h"

namespace releases {

double refractive_index(double rho, double T, double wavelength) {
  using namespace refractive_index_data;
  const double d = rho / kReferenceDensity;
  const double t = T / kReferenceTemperature;
  const double l2 = (wavelength / kReferenceWavelength) * (wavelength / kReferenceWavelength);
  const auto& a = kA;
  const double lorentz_lorenz =
      d * (a[0] + a[1] * d + a[2] * t + a[3] * l2 * t + a[4] / l2 +
           a[5] / (l2 - kUltravioletResonance * kUltravioletResonance) +
           a[6] / (l2 - kInfraredResonance * kInfraredResonance) + a[7] * d * d);
  // (n^2 - 1) / (n^2 + 2) = LL  <=>  n^2 = (1 + 2 LL) / (1 - LL).
  return std::sqrt((1.0 + 2.0 * lorentz_lorenz) / (1.0 - lorentz_lorenz));
}

}  // namespace releases
