// IAPWS R11-24, ionization constant of water:
//   pKw = -2 n [log10(1 + Q) - Q / (Q + 1) rho_ (beta0 + beta1 / T + beta2 rho_)]
//         + pKw_G + 2 log10(m0 M_w),
//   Q = rho_ exp(alpha0 + alpha1 / T + alpha2 / T^2 rho_^(2/3)),
//   pKw_G = gamma0 + gamma1 / T + gamma2 / T^2 + gamma3 / T^3 (the ideal gas),
// rho_ = rho / (1 g/cm^3), T in K, m0 = 1 mol/kg.
// Valid for 273.15 K <= T <= 1273.15 K at pressures up to 1000 MPa.
#pragma once

#include <array>

namespace releases::ionization_constant_data {

inline constexpr double kHydrationNumber = 6.0;  // n
inline constexpr std::array<double, 3> kAlpha{-0.702132, 8681.05, -24145.1};
inline constexpr std::array<double, 3> kBeta{0.813876, -51.4471, -0.469920};
inline constexpr std::array<double, 4> kGamma{0.61415, 48251.33, -67707.93, 10102100.0};
inline constexpr double kMolarMass = 0.018015268;     // M_w, kg/mol (times m0 = 1 mol/kg)
inline constexpr double kReferenceDensity = 1000.0;  // kg/m^3, 1 g/cm^3

inline constexpr double kLowestTemperature = 273.15;   // K
inline constexpr double kHighestTemperature = 1273.15;  // K
inline constexpr double kHighestPressure = 1000.0;     // MPa

}  // namespace releases::ionization_constant_data
