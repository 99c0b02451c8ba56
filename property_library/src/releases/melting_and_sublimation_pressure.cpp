// Melting pressure of ice Ih and sublimation pressure, IAPWS R14-08 (2011
// revision).
#include <cmath>

#include "releases/melting_and_sublimation_pressure_coefficients.h"
#include "releases/releases.h"

namespace releases {

double melting_pressure_ice_ih(double T) {
  using namespace melting_and_sublimation_data;
  const double theta = T / kTriplePointTemperature;
  double ratio = 1.0;
  for (const Term& term : kMeltingIceIh) ratio += term.a * (1.0 - std::pow(theta, term.b));
  return kTriplePointPressure * ratio;
}

double sublimation_pressure(double T) {
  using namespace melting_and_sublimation_data;
  const double theta = T / kTriplePointTemperature;
  double sum = 0.0;
  for (const Term& term : kSublimation) sum += term.a * std::pow(theta, term.b);
  return kTriplePointPressure * std::exp(sum / theta);
}

}  // namespace releases
