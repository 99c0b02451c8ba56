// Thermal conductivity, IAPWS R15-11, its industrial formulation: IF97
// supplies rho, cp, cv and (drho/dp)_T, the viscosity is the industrial one
// (mu2 = 1), and (drho/dp)_T at the reference temperature 1.5 T* comes
// from the formulation's density polynomials, because IF97 does not cover
// 970.644 K at liquid densities.
#include <cmath>
#include <numbers>

#include "if97/power_series.h"
#include "transport/reference_constants.h"
#include "transport/thermal_conductivity_coefficients.h"
#include "transport/transport.h"
#include "transport/viscosity_coefficients.h"

namespace transport {
namespace {

using namespace conductivity_data;

double reference_zeta(double d) {
  std::size_t interval = 0;
  while (interval < kReferenceZetaBounds.size() && d > kReferenceZetaBounds[interval]) ++interval;
  const std::array<double, 6>& a = kReferenceZeta[interval];
  double sum = a[5];
  for (int i = 4; i >= 0; --i) sum = sum * d + a[static_cast<std::size_t>(i)];
  return 1.0 / sum;
}

// lambda2 / lambda*, the critical enhancement.
double critical_enhancement(const ConductivityInputs& s, double t, double d) {
  const double zeta = s.drho_dp_T * kReferencePressure / kReferenceDensity;
  const double delta_chi =
      d * (zeta - reference_zeta(d) * kReducedReferenceTemperature / t);
  if (!(delta_chi > 0.0)) return 0.0;
  const double xi = kXi0 * std::pow(delta_chi / kBigGamma0, kNu / kGamma);
  const double y = kWaveNumberCutoff * xi;
  if (y < kSmallestY) return 0.0;
  const double cv_over_cp = s.cv / s.cp;
  const double z = 2.0 / (std::numbers::pi * y) *
                   (((1.0 - cv_over_cp) * std::atan(y) + cv_over_cp * y) -
                    (1.0 - std::exp(-1.0 / (1.0 / y + y * y / (3.0 * d * d)))));
  const double mu = viscosity(s.rho, s.T) / viscosity_data::kReferenceViscosity;
  return kLambda * d * (s.cp / kGasConstant) * t * z / mu;
}

}  // namespace

double thermal_conductivity(const ConductivityInputs& s) {
  constexpr if97::Wanted kValue{.f = true};
  const double t = s.T / kReferenceTemperature;
  const double d = s.rho / kReferenceDensity;
  const double r = 1.0 / t;
  double dilute_sum = kDiluteGas[4];
  for (int k = 3; k >= 0; --k) dilute_sum = dilute_sum * r + kDiluteGas[static_cast<std::size_t>(k)];
  const double dilute = std::sqrt(t) / dilute_sum;
  const double residual = std::exp(d * if97::evaluate_series<kResidual, kValue>(r - 1.0, d - 1.0).f);
  return (dilute * residual + critical_enhancement(s, t, d)) * kReferenceConductivity;
}

}  // namespace transport
