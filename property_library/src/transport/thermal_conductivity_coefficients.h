// IAPWS R15-11, the thermal conductivity of ordinary water substance:
// coefficients of lambda0 (Table 1) and lambda1 (Table 2), the constants of
// the critical enhancement lambda2 (Table 3), the density polynomials of
// (drho/dp)_T at the reference temperature of the industrial formulation
// (Table 6), and the range of validity.
#pragma once

#include <array>

#include "if97/evaluation/power_series.h"

namespace transport::conductivity_data {

inline constexpr double kReferenceConductivity = 1e-3;  // lambda*, W/(m K)
inline constexpr double kGasConstant = 0.46151805;      // R, kJ/(kg K), for cp / R

// lambda0 = sqrt(T/T*) / sum L_k (T*/T)^k.
inline constexpr std::array<double, 5> kDiluteGas{2.443221e-3, 1.323095e-2, 6.770357e-3,
                                                  -3.454586e-3, 4.096266e-4};

// lambda1 = exp[rho/rho* sum L_ij (T*/T - 1)^i (rho/rho* - 1)^j]: I = i, J = j.
inline constexpr std::array<if97::Term, 28> kResidual{{
    {0, 0, 1.60397357},     {0, 1, -0.646013523},  {0, 2, 0.111443906},
    {0, 3, 0.102997357},    {0, 4, -0.0504123634}, {0, 5, 0.00609859258},
    {1, 0, 2.33771842},     {1, 1, -2.78843778},   {1, 2, 1.53616167},
    {1, 3, -0.463045512},   {1, 4, 0.0832827019},  {1, 5, -0.00719201245},
    {2, 0, 2.19650529},     {2, 1, -4.54580785},   {2, 2, 3.55777244},
    {2, 3, -1.40944978},    {2, 4, 0.275418278},   {2, 5, -0.0205938816},
    {3, 0, -1.21051378},    {3, 1, 1.60812989},    {3, 2, -0.621178141},
    {3, 3, 0.0716373224},   {4, 0, -2.7203370},    {4, 1, 4.57586331},
    {4, 2, -3.18369245},    {4, 3, 1.1168348},     {4, 4, -0.19268305},
    {4, 5, 0.012913842},
}};

// The critical enhancement.
inline constexpr double kLambda = 177.8514;
inline constexpr double kWaveNumberCutoff = 1.0 / 0.40;  // q_D in 1/nm
inline constexpr double kNu = 0.630;
inline constexpr double kGamma = 1.239;
inline constexpr double kXi0 = 0.13;  // nm
inline constexpr double kBigGamma0 = 0.06;
inline constexpr double kReducedReferenceTemperature = 1.5;  // T_R / T*
// Below this y the enhancement is zero (its formula loses all digits there).
inline constexpr double kSmallestY = 1.2e-7;

// zeta(T_R, rho) = 1 / sum_i A_ij (rho/rho*)^i, j the density interval
// whose upper bound (in rho/rho*) is the first above rho/rho*.
inline constexpr std::array<double, 4> kReferenceZetaBounds{0.310559006, 0.776397516,
                                                            1.242236025, 1.863354037};
inline constexpr std::array<std::array<double, 6>, 5> kReferenceZeta{{
    {6.53786807199516, -5.61149954923348, 3.39624167361325, -2.27492629730878,
     10.2631854662709, 1.97815050331519},
    {6.52717759281799, -6.30816983387575, 8.08379285492595, -9.82240510197603,
     12.1358413791395, -5.54349664571295},
    {5.35500529896124, -3.96415689925446, 8.91990208918795, -12.0338729505790,
     9.19494865194302, -2.16866274479712},
    {1.55225959906681, 0.464621290821181, 8.93237374861479, -11.0321960061126,
     6.16780999933360, -0.965458722086812},
    {1.11999926419994, 0.595748562571649, 9.88952565078920, -10.3255051147040,
     4.66861294457414, -0.503243546373828},
}};

// The range of validity: from the melting curve up to 1173.15 K at
// pressures up to 100 MPa (the release's bands beyond, up to 1000 MPa at
// lower temperatures, lie beyond IF97). The lower limit is IF97's 273.15 K,
// as for the viscosity.
inline constexpr double kMinTemperature = 273.15;   // K
inline constexpr double kMaxTemperature = 1173.15;  // K
inline constexpr double kMaxPressure = 100.0;       // MPa, where 1173.15 K holds

}  // namespace transport::conductivity_data
