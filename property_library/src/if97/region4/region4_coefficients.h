// Region 4: the saturation-pressure equation, an implicit quadratic in
// beta = (p / 1 MPa)^(1/4) and theta = T / 1 K + n9 / (T / 1 K - n10).
#pragma once

#include <array>

namespace if97::region4_data {

// n1 ... n10, stored from index 1 so that the code reads like the equation.
inline constexpr std::array<double, 11> kN{
    0.0,
    0.11670521452767e4,  -0.72421316703206e6, -0.17073846940092e2,
    0.12020824702470e5,  -0.32325550322333e7, 0.14915108613530e2,
    -0.48232657361591e4, 0.40511340542057e6,  -0.23855557567849,
    0.65017534844798e3,
};

}  // namespace if97::region4_data
