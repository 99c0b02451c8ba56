// Thermal conductivity, IAPWS R15-11, its industrial formulation: IF97
// supplies rho, cp, cv and (drho/dp)_T, the viscosity is the industrial one
// (mu2 = 1), and (drho/dp)_T at the reference temperature 1.5 T* comes
// from the formulation's density polynomials, because IF97 does not cover
// 970.644 K at liquid densities.
#include <cmath>
#include <numbers>

#include "if97/evaluation/power_series.h"
#include "transport/reference_constants.h"
#include "transport/thermal_conductivity_coefficients.h"
#include "transport/transport.h"

namespace transport {
namespace {

using namespace conductivity_data;

// 1 / zeta(T_R, rho): the polynomial of the density interval.
double reference_zeta_inverse(double d) {
  std::size_t interval = 0;
  while (interval < kReferenceZetaBounds.size() && d > kReferenceZetaBounds[interval]) ++interval;
  const std::array<double, 6>& a = kReferenceZeta[interval];
  double sum = a[5];
  for (int i = 4; i >= 0; --i) sum = sum * d + a[static_cast<std::size_t>(i)];
  return sum;
}

// lambda2 / lambda*, the critical enhancement
//   Lambda d (cp/R) t Z(y) / mu,
//   Z(y) = 2/(pi y) [(1 - cv/cp) arctan y + (cv/cp) y - (1 - exp(-1 / (1/y + y^2 / (3 d^2))))],
// multiplied out with cp, so that one division serves the whole of it.
double critical_enhancement(const ConductivityInputs& s, double t, double r, double d,
                            double sqrt_t) {
  const double zeta = s.drho_dp_T * (kReferencePressure / kReferenceDensity);
  const double delta_chi =
      d * (zeta - kReducedReferenceTemperature * r / reference_zeta_inverse(d));
  if (!(delta_chi > 0.0)) return 0.0;
  const double y = kWaveNumberCutoff * kXi0 * std::pow(delta_chi / kBigGamma0, kNu / kGamma);
  if (y < kSmallestY) return 0.0;
  const double three_d2 = 3.0 * d * d;
  const double damping = std::exp(-y * three_d2 / (three_d2 + y * y * y));
  const double arctan = std::atan(y);
  const double cp_z = s.cp * (arctan - 1.0 + damping) + s.cv * (y - arctan);  // cp Z pi y / 2
  const double mu = reduced_viscosity(r, d, sqrt_t);
  constexpr double kFactor = 2.0 * kLambda / (std::numbers::pi * kGasConstant);
  return kFactor * d * t * cp_z / (y * mu);
}

}  // namespace

double thermal_conductivity(const ConductivityInputs& s) {
  constexpr if97::Wanted kValue{.f = true};
  const double t = s.T * (1.0 / kReferenceTemperature);
  const double r = kReferenceTemperature / s.T;
  const double d = s.rho * (1.0 / kReferenceDensity);
  double dilute_sum = kDiluteGas[4];
  for (int k = 3; k >= 0; --k) dilute_sum = dilute_sum * r + kDiluteGas[static_cast<std::size_t>(k)];
  const double sqrt_t = std::sqrt(t);
  const double dilute = sqrt_t / dilute_sum;
  const double residual = std::exp(d * if97::evaluate_series<kResidual, kValue>(r - 1.0, d - 1.0).f);
  return (dilute * residual + critical_enhancement(s, t, r, d, sqrt_t)) * kReferenceConductivity;
}

}  // namespace transport
