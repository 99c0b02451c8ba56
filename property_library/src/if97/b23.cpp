// The boundary between regions 2 and 3, 623.15 K <= T <= 863.15 K.
#include <cmath>

#include "if97/boundary_coefficients.h"
#include "if97/if97.h"

namespace if97 {

double b23_pressure(double T) {
  const auto& n = boundary_data::kB23;
  return n[1] + n[2] * T + n[3] * T * T;
}

double b23_temperature(double p) {
  const auto& n = boundary_data::kB23;
  return n[4] + std::sqrt((p - n[5]) / n[3]);
}

}  // namespace if97
