// The reference constants that the 2008 viscosity and the 2011 thermal
// conductivity releases share; their equations run in quantities reduced by
// these.
#pragma once

namespace transport {

inline constexpr double kReferenceTemperature = 647.096;  // T*, K
inline constexpr double kReferenceDensity = 322.0;        // rho*, kg/m^3
inline constexpr double kReferencePressure = 22.064;      // p*, MPa

}  // namespace transport
