// Physical constants and the conventions of the units the library speaks:
// numbers only, read by every layer, including nothing.
#pragma once

namespace tulkvr6::constants {

inline constexpr double kMolarGasConstant = 8.314462618;  // kJ/(kmol K): N_A k, exact in the SI
inline constexpr double kKelvinAtZeroCelsius = 273.15;    // K
inline constexpr double kStandardPressure = 1.0;          // bar, of standard-state entropies
inline constexpr double kStandardAtmosphere = 1.01325;    // bar

}  // namespace tulkvr6::constants
