// IAPWS R14-08(2011), pressure along the melting and sublimation curves of
// ordinary water substance, in theta = T / Tt:
//   melting of ice Ih:  p / pt = 1 + sum a_i (1 - theta^b_i),  251.165 K <= T <= 273.16 K;
//   sublimation:    ln(p / pt) = theta^-1 sum a_i theta^b_i,   50 K <= T <= 273.16 K.
#pragma once

#include <array>

#include "if97/if97.h"

namespace releases::melting_and_sublimation_data {

struct Term {
  double a;
  double b;
};

inline constexpr double kTriplePointTemperature = if97::kTriplePointTemperature;  // Tt, K
inline constexpr double kTriplePointPressure = 611.657e-6;  // pt, MPa

inline constexpr std::array<Term, 3> kMeltingIceIh{{
    {0.119539337e7, 0.300000e1},
    {0.808183159e5, 0.257500e2},
    {0.333826860e4, 0.103750e3},
}};

inline constexpr std::array<Term, 3> kSublimation{{
    {-0.212144006e2, 0.333333333e-2},
    {0.273203819e2, 0.120666667e1},
    {-0.610598130e1, 0.170333333e1},
}};

inline constexpr double kMeltingIceIhLowestTemperature = 251.165;  // K, the triple point Ih-III-liquid
inline constexpr double kSublimationLowestTemperature = 50.0;      // K
inline constexpr double kHighestTemperature = kTriplePointTemperature;

}  // namespace releases::melting_and_sublimation_data
