#include "if97/region4/saturated_density_estimates.h"

#include <cmath>
#include <limits>

#include "if97/if97.h"
#include "if97/region4/saturated_density_coefficients.h"

namespace if97 {
namespace {

// x^n by repeated squaring.
double integer_power(double x, int n) {
  double result = 1.0;
  for (; n > 0; n /= 2, x *= x) {
    if (n % 2 != 0) result *= x;
  }
  return result;
}

// sum coefficient * root^numerator, root being a fractional power of theta.
template <class Powers>
double power_sum(const Powers& powers, double root) {
  double sum = 0.0;
  for (const auto& term : powers) sum += term.coefficient * integer_power(root, term.numerator);
  return sum;
}

}  // namespace

double saturated_liquid_density_estimate(double T) {
  using namespace saturated_density_data;
  const double theta = 1.0 - T / kCriticalTemperature;
  if (!(theta >= 0.0)) return std::numeric_limits<double>::quiet_NaN();
  return kCriticalDensity * (1.0 + power_sum(kLiquid, std::cbrt(theta)));
}

double saturated_vapour_density_estimate(double T) {
  using namespace saturated_density_data;
  const double theta = 1.0 - T / kCriticalTemperature;
  if (!(theta >= 0.0)) return std::numeric_limits<double>::quiet_NaN();
  return kCriticalDensity * std::exp(power_sum(kVapour, std::sqrt(std::cbrt(theta))));
}

}  // namespace if97
