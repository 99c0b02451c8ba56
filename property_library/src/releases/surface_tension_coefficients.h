// IAPWS R1-76(2014), surface tension of ordinary water:
//   sigma = B tau^mu (1 + b tau),  tau = 1 - T / Tc.
// Valid from the triple point to the critical point.
#pragma once

#include "if97/if97.h"

namespace releases::surface_tension_data {

inline constexpr double kB = 235.8e-3;  // N/m
inline constexpr double kb = -0.625;
inline constexpr double kMu = 1.256;
inline constexpr double kCriticalTemperature = if97::kCriticalTemperature;  // K

inline constexpr double kLowestTemperature = if97::kTriplePointTemperature;  // K
inline constexpr double kHighestTemperature = kCriticalTemperature;

}  // namespace releases::surface_tension_data
