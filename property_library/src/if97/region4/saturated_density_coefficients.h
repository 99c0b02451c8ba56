// Auxiliary equations for the densities of saturated liquid and vapour, in
// theta = 1 - T / Tc:
//   rho' / rho_c      = 1 + sum b_i theta^(e_i / 3),
//   ln(rho'' / rho_c) =     sum c_i theta^(e_i / 6).
// Accurate to about 0.1 %: good start values for the phase equilibrium.
#pragma once

#include <array>

namespace if97::saturated_density_data {

// coefficient * theta^(numerator / 3) or theta^(numerator / 6).
struct Power {
  double coefficient;
  int numerator;
};

inline constexpr std::array<Power, 6> kLiquid{{
    {1.99274064, 1},
    {1.09965342, 2},
    {-0.510839303, 5},
    {-1.75493479, 16},
    {-45.5170352, 43},
    {-6.74694450e5, 110},
}};

inline constexpr std::array<Power, 6> kVapour{{
    {-2.03150240, 2},
    {-2.68302940, 4},
    {-5.38626492, 8},
    {-17.2991605, 18},
    {-44.7586581, 37},
    {-63.9201063, 71},
}};

}  // namespace if97::saturated_density_data
