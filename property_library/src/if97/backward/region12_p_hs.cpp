// The supplementary backward equations p(h, s) of regions 1 and 2, and the
// choice among the subregions 2a, 2b and 2c in (h, s).
#include "if97/backward/backward.h"
#include "if97/backward/backward_equation.h"
#include "if97/backward/region12_p_hs_coefficients.h"

namespace if97 {

using namespace region12_p_hs_data;

double region1_pressure_hs(double h, double s) { return evaluate_backward<kP1hs>(h, s); }

double b2ab_enthalpy(double s) { return evaluate_backward<kH2ab>(s); }

double region2a_pressure_hs(double h, double s) { return evaluate_backward<kP2ahs>(h, s); }
double region2b_pressure_hs(double h, double s) { return evaluate_backward<kP2bhs>(h, s); }
double region2c_pressure_hs(double h, double s) { return evaluate_backward<kP2chs>(h, s); }

int region2_subregion_hs(double h, double s) {
  if (h <= b2ab_enthalpy(s)) return 1;
  return s < kRegion2bcEntropy ? 3 : 2;
}

double region2_pressure_hs(double h, double s) {
  switch (region2_subregion_hs(h, s)) {
    case 1: return region2a_pressure_hs(h, s);
    case 2: return region2b_pressure_hs(h, s);
    default: return region2c_pressure_hs(h, s);
  }
}

}  // namespace if97
