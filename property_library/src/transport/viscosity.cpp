// Dynamic viscosity, IAPWS R12-08, in its form for industrial use: the
// critical enhancement mu2 is 1, which the release allows outside a small
// region around the critical point, where it adds up to a few percent.
#include <cmath>

#include "if97/evaluation/power_series.h"
#include "transport/reference_constants.h"
#include "transport/transport.h"
#include "transport/viscosity_coefficients.h"

namespace transport {

double reduced_viscosity(double r, double d, double sqrt_t) {
  using namespace viscosity_data;
  constexpr if97::Wanted kValue{.f = true};
  const double dilute = 100.0 * sqrt_t /
                        (kDiluteGas[0] + r * (kDiluteGas[1] + r * (kDiluteGas[2] + r * kDiluteGas[3])));
  const double residual = d * if97::evaluate_series<kResidual, kValue>(r - 1.0, d - 1.0).f;
  return dilute * std::exp(residual);
}

double viscosity(double rho, double T) {
  const double t = T * (1.0 / kReferenceTemperature);
  return reduced_viscosity(kReferenceTemperature / T, rho * (1.0 / kReferenceDensity),
                           std::sqrt(t)) *
         viscosity_data::kReferenceViscosity;
}

}  // namespace transport
