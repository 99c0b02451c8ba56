// IAPWS R9-97, refractive index of water and steam:
//   (n^2 - 1) / (n^2 + 2) / rho_ = a0 + a1 rho_ + a2 T_ + a3 lambda_^2 T_
//       + a4 / lambda_^2 + a5 / (lambda_^2 - lambda_UV^2)
//       + a6 / (lambda_^2 - lambda_IR^2) + a7 rho_^2,
// rho_ = rho / 1000 kg/m^3, T_ = T / 273.15 K, lambda_ = lambda / 0.589 µm.
// Valid for 261.15 K <= T <= 773.15 K, 0 <= rho <= 1060 kg/m^3 and
// 0.2 µm <= lambda <= 1.1 µm.
#pragma once

#include <array>

namespace releases::refractive_index_data {

inline constexpr std::array<double, 8> kA{
    0.244257733,    9.74634476e-3, -3.73234996e-3, 2.68678472e-4,
    1.58920570e-3,  2.45934259e-3, 0.900704920,    -1.66626219e-2,
};
inline constexpr double kUltravioletResonance = 0.2292020;  // reduced wavelength
inline constexpr double kInfraredResonance = 5.432937;      // reduced wavelength

inline constexpr double kReferenceDensity = 1000.0;     // kg/m^3
inline constexpr double kReferenceTemperature = 273.15;  // K
inline constexpr double kReferenceWavelength = 0.589;    // µm

inline constexpr double kLowestTemperature = 261.15;   // K
inline constexpr double kHighestTemperature = 773.15;  // K
inline constexpr double kHighestDensity = 1060.0;      // kg/m^3
inline constexpr double kShortestWavelength = 0.2;     // µm
inline constexpr double kLongestWavelength = 1.1;      // µm

}  // namespace releases::refractive_index_data
