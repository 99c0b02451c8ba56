// The supplementary backward equations T(p, h), v(p, h), T(p, s) and
// v(p, s) of region 3, the choice between its subregions 3a and 3b, and the
// region-3 saturation pressures from h and from s.
#include "if97/backward/backward.h"
#include "if97/backward/backward_equation.h"
#include "if97/backward/region3_t_v_ph_ps_coefficients.h"

namespace if97 {

using namespace region3_t_v_ph_ps_data;

double b3ab_enthalpy(double p) { return evaluate_backward<kH3ab>(p); }

double region3a_temperature_ph(double p, double h) { return evaluate_backward<kT3aph>(p, h); }
double region3b_temperature_ph(double p, double h) { return evaluate_backward<kT3bph>(p, h); }
double region3a_specific_volume_ph(double p, double h) { return evaluate_backward<kV3aph>(p, h); }
double region3b_specific_volume_ph(double p, double h) { return evaluate_backward<kV3bph>(p, h); }
double region3a_temperature_ps(double p, double s) { return evaluate_backward<kT3aps>(p, s); }
double region3b_temperature_ps(double p, double s) { return evaluate_backward<kT3bps>(p, s); }
double region3a_specific_volume_ps(double p, double s) { return evaluate_backward<kV3aps>(p, s); }
double region3b_specific_volume_ps(double p, double s) { return evaluate_backward<kV3bps>(p, s); }

int region3_subregion_ph(double p, double h) { return h <= b3ab_enthalpy(p) ? 1 : 2; }
int region3_subregion_ps(double, double s) { return s <= kRegion3abEntropy ? 1 : 2; }

double region3_temperature_ph(double p, double h) {
  return region3_subregion_ph(p, h) == 1 ? region3a_temperature_ph(p, h)
                                         : region3b_temperature_ph(p, h);
}
double region3_specific_volume_ph(double p, double h) {
  return region3_subregion_ph(p, h) == 1 ? region3a_specific_volume_ph(p, h)
                                         : region3b_specific_volume_ph(p, h);
}
double region3_temperature_ps(double p, double s) {
  return region3_subregion_ps(p, s) == 1 ? region3a_temperature_ps(p, s)
                                         : region3b_temperature_ps(p, s);
}
double region3_specific_volume_ps(double p, double s) {
  return region3_subregion_ps(p, s) == 1 ? region3a_specific_volume_ps(p, s)
                                         : region3b_specific_volume_ps(p, s);
}

double region3_saturation_pressure_h(double h) { return evaluate_backward<kP3sath>(h); }
double region3_saturation_pressure_s(double s) { return evaluate_backward<kP3sats>(s); }

}  // namespace if97
