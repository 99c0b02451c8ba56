// Surface tension, IAPWS R1-76 (2014 revision).
#include <cmath>

#include "releases/releases.h"
#include "releases/surface_tension_coefficients.h"

namespace releases {

double surface_tension(double T) {
  using namespace surface_tension_data;
  const double tau = 1.0 - T / kCriticalTemperature;
  // pow of a negative tau is NaN: no interface above the critical point.
  return kB * std::pow(tau, kMu) * (1.0 + kb * tau);
}

}  // namespace releases
