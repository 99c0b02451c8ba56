// Densities of saturated liquid and vapour by the auxiliary equations, in
// kg/m^3, for 273.16 K <= T <= 647.096 K; NaN above the critical temperature.
#pragma once

namespace if97 {

double saturated_liquid_density_estimate(double T);
double saturated_vapour_density_estimate(double T);

}  // namespace if97
