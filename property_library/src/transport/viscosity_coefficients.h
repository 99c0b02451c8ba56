// IAPWS R12-08, the viscosity of ordinary water substance: coefficients of
// mu0 (Table 1) and mu1 (Table 2), and the range of validity.
#pragma once

#include <array>

#include "if97/evaluation/power_series.h"

namespace transport::viscosity_data {

inline constexpr double kReferenceViscosity = 1e-6;  // mu*, Pa s

// mu0 = 100 sqrt(T/T*) / sum H_i (T*/T)^i.
inline constexpr std::array<double, 4> kDiluteGas{1.67752, 2.20462, 0.6366564, -0.241605};

// mu1 = exp[rho/rho* sum H_ij (T*/T - 1)^i (rho/rho* - 1)^j]: I = i, J = j.
inline constexpr std::array<if97::Term, 21> kResidual{{
    {0, 0, 5.20094e-1},  {0, 1, 2.22531e-1},  {0, 2, -2.81378e-1}, {0, 3, 1.61913e-1},
    {0, 4, -3.25372e-2}, {1, 0, 8.50895e-2},  {1, 1, 9.99115e-1},  {1, 2, -9.06851e-1},
    {1, 3, 2.57399e-1},  {2, 0, -1.08374},    {2, 1, 1.88797},     {2, 2, -7.72479e-1},
    {3, 0, -2.89555e-1}, {3, 1, 1.26613},     {3, 2, -4.89837e-1}, {3, 4, 6.98452e-2},
    {3, 6, -4.35673e-3}, {4, 2, -2.57040e-1}, {4, 5, 8.72102e-3},  {5, 1, 1.20573e-1},
    {5, 6, -5.93264e-4},
}};

// The range of validity: from the melting curve up to 1173.15 K at
// pressures up to 300 MPa (the release's bands beyond, up to 1000 MPa at
// lower temperatures, lie beyond IF97's 100 MPa). Below 100 MPa the melting
// curve lies between 264 K and the triple point, within 0.01 K of IF97's
// 273.15 K or below it, so IF97's limit is the lower one here.
inline constexpr double kMinTemperature = 273.15;   // K
inline constexpr double kMaxTemperature = 1173.15;  // K
inline constexpr double kMaxPressure = 300.0;       // MPa, where 1173.15 K holds

// At (rho, T), without an equation of state valid to 1000 MPa, the range is
// bounded by its densest state: 1000 MPa on the melting curve of ice VI
// (300.24 K), 1237.4 kg/m^3 by IAPWS-95.
inline constexpr double kMaxDensity = 1237.4;  // kg/m^3

}  // namespace transport::viscosity_data
