// The boundary between regions 2 and 3, 623.15 K <= T <= 863.15 K.
#include "if97/boundaries/boundary_coefficients.h"
#include "if97/if97.h"

namespace if97 {

double b23_pressure(double T) {
  return boundary_data::quadratic(boundary_data::kB23, T);
}

double b23_temperature(double p) {
  return boundary_data::quadratic_inverse(boundary_data::kB23, p);
}

}  // namespace if97
