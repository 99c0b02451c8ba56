// Region 5 (high-temperature steam, 1073.15 K < T <= 2273.15 K, p <= 50 MPa):
// gamma = ln pi + sum n0 tau^J0 + sum n pi^I tau^J, pi = p / 1 MPa,
// tau = 1000 K / T.
#pragma once

#include <array>

#include "if97/evaluation/power_series.h"

namespace if97::region5_data {

inline constexpr double kReducingPressure = 1.0;       // MPa
inline constexpr double kReducingTemperature = 1000.0;  // K

// Ideal-gas part, as {0, J0, n0}.
inline constexpr std::array<Term, 6> kIdealTerms{{
    {0, 0, -0.13179983674201e2}, {0, 1, 0.68540841634434e1},
    {0, -3, -0.24805148933466e-1}, {0, -2, 0.36901534980333},
    {0, -1, -0.31161318213925e1}, {0, 2, -0.32961626538917},
}};

inline constexpr std::array<Term, 6> kResidualTerms{{
    {1, 1, 0.15736404855259e-2},  {1, 2, 0.90153761673944e-3},
    {1, 3, -0.50270077677648e-2}, {2, 3, 0.22440037409485e-5},
    {2, 9, -0.41163275453471e-5}, {3, 7, 0.37919454822955e-7},
}};

}  // namespace if97::region5_data
