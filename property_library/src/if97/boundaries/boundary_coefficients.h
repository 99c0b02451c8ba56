// The two quadratic boundary equations of IF97: B23 between regions 2 and 3,
// p = n1 + n2 T + n3 T^2, and B2bc between subregions 2b and 2c,
// p = n1 + n2 h + n3 h^2 (p in MPa, T in K, h in kJ/kg). Both are inverted
// in closed form with n4 and n5.
#pragma once

#include <array>
#include <cmath>

namespace if97::boundary_data {

// n1 ... n5, stored from index 1.
inline constexpr std::array<double, 6> kB23{
    0.0, 0.34805185628969e3, -0.11671859879975e1, 0.10192970039326e-2,
    0.57254459862746e3, 0.13918839778870e2,
};

inline constexpr std::array<double, 6> kB2bc{
    0.0, 0.90584278514723e3, -0.67955786399241, 0.12809002730136e-3,
    0.26526571908428e4, 0.45257578905948e1,
};

// The quadratic and its closed-form inverse, shared by both boundaries.
inline constexpr double quadratic(const std::array<double, 6>& n, double x) {
  return n[1] + n[2] * x + n[3] * x * x;
}
inline double quadratic_inverse(const std::array<double, 6>& n, double y) {
  return n[4] + std::sqrt((y - n[5]) / n[3]);
}

}  // namespace if97::boundary_data
