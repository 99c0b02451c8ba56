// The saturation line of region 4 as its two closed forms, p_s(T) and
// T_s(p). Inline: the entries that are these equations and a range test
// compute them in their own frame, without a call; the library's other
// users call saturation_pressure() and saturation_temperature() (if97.h),
// which are these same forms.
#pragma once

#include <cmath>

#include "if97/region4/region4_coefficients.h"

namespace if97::saturation_line {

inline double pressure(double T) {
  const auto& n = region4_data::kN;
  const double theta = T + n[9] / (T - n[10]);
  const double A = theta * theta + n[1] * theta + n[2];
  const double B = n[3] * theta * theta + n[4] * theta + n[5];
  const double C = n[6] * theta * theta + n[7] * theta + n[8];
  const double root = 2.0 * C / (-B + std::sqrt(B * B - 4.0 * A * C));
  const double root2 = root * root;
  return root2 * root2;
}

inline double temperature(double p) {
  const auto& n = region4_data::kN;
  const double beta = std::sqrt(std::sqrt(p));
  const double E = beta * beta + n[3] * beta + n[6];
  const double F = n[1] * beta * beta + n[4] * beta + n[7];
  const double G = n[2] * beta * beta + n[5] * beta + n[8];
  const double D = 2.0 * G / (-F - std::sqrt(F * F - 4.0 * E * G));
  const double sum = n[10] + D;
  return 0.5 * (sum - std::sqrt(sum * sum - 4.0 * (n[9] + n[10] * D)));
}

}  // namespace if97::saturation_line
