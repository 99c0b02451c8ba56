// The IF97 backward equations T(p, h) and T(p, s) of regions 1 and 2, and
// the choice among the subregions 2a, 2b and 2c.
#include "if97/backward/backward.h"
#include "if97/backward/backward_equation.h"
#include "if97/if97.h"
#include "if97/backward/region12_t_ph_ps_coefficients.h"

namespace if97 {

using namespace region12_t_ph_ps_data;

double region1_temperature_ph(double p, double h) { return evaluate_backward<kT1ph>(p, h); }
double region1_temperature_ps(double p, double s) { return evaluate_backward<kT1ps>(p, s); }

double region2a_temperature_ph(double p, double h) { return evaluate_backward<kT2aph>(p, h); }
double region2b_temperature_ph(double p, double h) { return evaluate_backward<kT2bph>(p, h); }
double region2c_temperature_ph(double p, double h) { return evaluate_backward<kT2cph>(p, h); }
double region2a_temperature_ps(double p, double s) { return evaluate_backward<kT2aps>(p, s); }
double region2b_temperature_ps(double p, double s) { return evaluate_backward<kT2bps>(p, s); }
double region2c_temperature_ps(double p, double s) { return evaluate_backward<kT2cps>(p, s); }

// The B2bc line as h(p) has no real value below 4.53 MPa, where the
// comparison is false and the state stays in 2b, as it should above 4 MPa.
int region2_subregion_ph(double p, double h) {
  if (p <= kRegion2aMaxPressure) return 1;
  return h < b2bc_enthalpy(p) ? 3 : 2;
}

int region2_subregion_ps(double p, double s) {
  if (p <= kRegion2aMaxPressure) return 1;
  return s < kRegion2bcEntropy ? 3 : 2;
}

double region2_temperature_ph(double p, double h) {
  switch (region2_subregion_ph(p, h)) {
    case 1: return region2a_temperature_ph(p, h);
    case 2: return region2b_temperature_ph(p, h);
    default: return region2c_temperature_ph(p, h);
  }
}

double region2_temperature_ps(double p, double s) {
  switch (region2_subregion_ps(p, s)) {
    case 1: return region2a_temperature_ps(p, s);
    case 2: return region2b_temperature_ps(p, s);
    default: return region2c_temperature_ps(p, s);
  }
}

}  // namespace if97
