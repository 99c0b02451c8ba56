// The boundary between subregions 2b and 2c of region 2, close to the
// isentrope s = 5.85 kJ/(kg K), 6.546 MPa <= p <= 100 MPa.
#include <cmath>

#include "if97/boundary_coefficients.h"
#include "if97/if97.h"

namespace if97 {

double b2bc_pressure(double h) {
  const auto& n = boundary_data::kB2bc;
  return n[1] + n[2] * h + n[3] * h * h;
}

double b2bc_enthalpy(double p) {
  const auto& n = boundary_data::kB2bc;
  return n[4] + std::sqrt((p - n[5]) / n[3]);
}

}  // namespace if97
