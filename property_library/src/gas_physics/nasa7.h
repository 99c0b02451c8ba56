// The NASA 7-coefficient polynomials of one species: dimensionless cp/R,
// h/(R T) and s°/R (standard state, 1 bar) at a temperature in K, from the
// coefficient set of the range that holds it. Below t_low and above t_high
// the nearer set is extrapolated; the entries decide whether they may.
#pragma once

#include <cmath>

#include "gas_physics/gas_species.h"

namespace tulkvr6::gases {

inline const Nasa7Coefficients& coefficients_at(const Species& species, double T) noexcept {
  return T < species.t_mid ? species.low : species.high;
}

inline double cp_over_r(const Species& species, double T) noexcept {
  const Nasa7Coefficients& a = coefficients_at(species, T);
  return a[0] + T * (a[1] + T * (a[2] + T * (a[3] + T * a[4])));
}

inline double h_over_rt(const Species& species, double T) noexcept {
  const Nasa7Coefficients& a = coefficients_at(species, T);
  return a[0] + T * (a[1] / 2 + T * (a[2] / 3 + T * (a[3] / 4 + T * a[4] / 5))) + a[5] / T;
}

inline double s0_over_r(const Species& species, double T) noexcept {
  const Nasa7Coefficients& a = coefficients_at(species, T);
  return a[0] * std::log(T) + T * (a[1] + T * (a[2] / 2 + T * (a[3] / 3 + T * a[4] / 4))) + a[6];
}

}  // namespace tulkvr6::gases
