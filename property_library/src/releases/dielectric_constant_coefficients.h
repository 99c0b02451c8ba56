// IAPWS R8-97, static dielectric constant of water and steam, from the
// Harris-Alder g factor
//   g = 1 + sum N_k delta^i_k (Tc / T)^j_k + N_12 delta (T / 228 K - 1)^-1.2,
// delta = rho / rho_c, and the molecular constants below.
// Valid for 238 K <= T <= 873 K at pressures up to 1000 MPa.
#pragma once

#include <array>

#include "if97/if97.h"

namespace releases::dielectric_constant_data {

struct Term {
  double N;
  int i;
  double j;
};

inline constexpr std::array<Term, 11> kTerms{{
    {0.978224486826, 1, 0.25},
    {-0.957771379375, 1, 1.0},
    {0.237511794148, 1, 2.5},
    {0.714692244396, 2, 1.5},
    {-0.298217036956, 3, 1.5},
    {-0.108863472196, 3, 2.5},
    {0.949327488264e-1, 4, 2.0},
    {-0.980469816509e-2, 5, 2.0},
    {0.165167634970e-4, 6, 5.0},
    {0.937359795772e-4, 7, 0.5},
    {-0.123179218720e-9, 10, 10.0},
}};
inline constexpr double kN12 = 0.196096504426e-2;
inline constexpr double kN12Temperature = 228.0;  // K
inline constexpr double kN12Exponent = -1.2;

inline constexpr double kCriticalDensity = if97::kCriticalDensity;          // kg/m^3
inline constexpr double kCriticalTemperature = if97::kCriticalTemperature;  // K

inline constexpr double kAvogadro = 6.0221367e23;          // 1/mol
inline constexpr double kDipoleMoment = 6.138e-30;         // C m
inline constexpr double kPolarizability = 1.636e-40;       // C^2 m^2 / J
inline constexpr double kBoltzmann = 1.380658e-23;         // J/K
inline constexpr double kMolarMass = 0.018015268;          // kg/mol
inline constexpr double kSpeedOfLight = 299792458.0;       // m/s
inline constexpr double kMagneticConstant = 4e-7 * 3.14159265358979323846;  // N/A^2

inline constexpr double kLowestTemperature = 238.0;   // K
inline constexpr double kHighestTemperature = 873.0;  // K
inline constexpr double kHighestPressure = 1000.0;    // MPa

}  // namespace releases::dielectric_constant_data
