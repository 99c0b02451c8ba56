// The supplementary backward equations p(h, s) of region 3, the boundary
// equations of the (h, s) diagram and the saturation temperature T_sat(h, s).
#include "if97/backward/backward.h"
#include "if97/backward/backward_equation.h"
#include "if97/backward/region3_hs_coefficients.h"

namespace if97 {

using namespace region3_hs_data;

double region3a_pressure_hs(double h, double s) { return evaluate_backward<kP3ahs>(h, s); }
double region3b_pressure_hs(double h, double s) { return evaluate_backward<kP3bhs>(h, s); }

int region3_subregion_hs(double s) { return s <= kRegion3abEntropy ? 1 : 2; }

double region3_pressure_hs(double h, double s) {
  return region3_subregion_hs(s) == 1 ? region3a_pressure_hs(h, s) : region3b_pressure_hs(h, s);
}

double saturated_liquid_enthalpy_region1_s(double s) { return evaluate_backward<kH1sat>(s); }
double saturated_liquid_enthalpy_region3a_s(double s) { return evaluate_backward<kH3asat>(s); }
double saturated_liquid_enthalpy_s(double s) {
  return s <= kSaturatedLiquidEntropyAt623 ? saturated_liquid_enthalpy_region1_s(s)
                                           : saturated_liquid_enthalpy_region3a_s(s);
}

double saturated_vapour_enthalpy_2c3b_s(double s) { return evaluate_backward<kH2c3bsat>(s); }
double saturated_vapour_enthalpy_2ab_s(double s) { return evaluate_backward<kH2absat>(s); }
double saturated_vapour_enthalpy_s(double s) {
  return s < kRegion2bcEntropy ? saturated_vapour_enthalpy_2c3b_s(s)
                               : saturated_vapour_enthalpy_2ab_s(s);
}

double b13_enthalpy(double s) { return evaluate_backward<kHB13>(s); }

double b23_temperature_hs(double h, double s) { return evaluate_backward<kTB23>(h, s); }

double saturation_temperature_hs(double h, double s) { return evaluate_backward<kTsat>(h, s); }

}  // namespace if97
