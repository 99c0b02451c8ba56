// The boundary between subregions 2b and 2c of region 2, close to the
// isentrope s = 5.85 kJ/(kg K), 6.546 MPa <= p <= 100 MPa.
#include "if97/boundaries/boundary_coefficients.h"
#include "if97/if97.h"

namespace if97 {

double b2bc_pressure(double h) {
  return boundary_data::quadratic(boundary_data::kB2bc, h);
}

double b2bc_enthalpy(double p) {
  return boundary_data::quadratic_inverse(boundary_data::kB2bc, p);
}

}  // namespace if97
