// The supplementary backward equations v(p, T) of region 3 (IAPWS SR5-05):
// the subregion of a (p, T) state and its specific volume, without iteration.
// p in MPa, T in K, v in m^3/kg.
#pragma once

namespace if97 {

// The subregion of region 3 that (p, T) lies in: 'a' to 'z' as the release
// names them; the caller guarantees that (p, T) lies in region 3.
char region3_subregion(double p, double T);

// Specific volume of region 3 by the backward equation of its subregion.
double region3_specific_volume_backward(double p, double T);

}  // namespace if97
