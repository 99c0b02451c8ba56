// The ranges of validity of every equation, in one table: which equation (or
// release), which variable, the lowest and the highest value, and the name
// that error texts and help pages give the range. Each limit is written once,
// here, from the equations' own constants and in their own units; the region
// finder, the range checks of the entries, their error texts and the help
// pages all read it, so that no two of them can disagree by a margin.
//
// To add the ranges of another release (transport, surface tension,
// dielectric constant, gases ...):
//   1. add its Scope below (one per equation whose range differs);
//   2. add its rows to kRanges, limits in the release's own units, taken from
//      the constants of its equations (include their header here);
//   3. add a Variable if it has a new one, with its units in variable_units();
//   4. in its entries, check each argument with
//      within(range(Scope::x, Variable::y), argument) (water/ranges.h),
//      which converts the argument to the release's units and compares with
//      contains() below, the one comparison every reader uses.
// range() is consteval: asking for a row that the table lacks does not
// compile.
#pragma once

#include <span>

#include "if97/backward/backward.h"
#include "if97/boundaries/boundary_coefficients.h"
#include "if97/if97.h"
#include "if97/limits.h"
#include "releases/dielectric_constant_coefficients.h"
#include "releases/ionization_constant_coefficients.h"
#include "releases/melting_and_sublimation_pressure_coefficients.h"
#include "releases/refractive_index_coefficients.h"
#include "releases/surface_tension_coefficients.h"
#include "transport/thermal_conductivity_coefficients.h"
#include "transport/viscosity_coefficients.h"

namespace validity {

// Which equation a row belongs to.
enum class Scope {
  if97,        // the union of the IF97 regions, as the region finder covers it
  region1,
  region2,
  region3,
  region5,
  metastable,  // the metastable-vapour equation of region 2
  saturation,  // region 4, the saturation line
  b23,         // the boundary between regions 2 and 3
  b2bc,        // the boundary between subregions 2b and 2c
  surface_tension,
  dielectric_constant,
  refractive_index,
  ionization_constant,
  melting_ice_ih,                // the melting curve of ice Ih
  sublimation,                   // the sublimation curve
  saturated_density_estimates,   // the auxiliary equations for saturated densities
  saturated_liquid_hs,           // the boundary equation h'(s) of the (h, s) release
  saturated_vapour_hs,           // the boundary equation h''(s)
  viscosity,     // the viscosity release (IAPWS 2008)
  conductivity,  // the thermal conductivity release (IAPWS 2011)
};

enum class Variable { pressure, temperature, density, wavelength, entropy };

struct Range {
  Scope scope;
  Variable variable;
  double low;   // in the release's unit of the variable
  double high;
  const char* name;  // completes "..., the upper limit of <name>"
};

// A row's limits compare as every limit does (if97/limits.h).
constexpr bool contains(const Range& range, double value) noexcept {
  return contains(range.low, range.high, value);
}

// A variable's unit in the equations and in the library's arguments, and
// the conversion between them: library = release * scale + offset.
struct VariableUnits {
  const char* symbol;         // "p", "t" as the entries' arguments name it
  const char* library_unit;   // "bar", "°C"
  double scale;
  double offset;
};

constexpr VariableUnits variable_units(Variable variable) noexcept {
  switch (variable) {
    case Variable::pressure: return {"p", "bar", 10.0, 0.0};           // MPa -> bar
    case Variable::temperature: return {"t", "\u00b0C", 1.0, -273.15};  // K -> °C
    case Variable::density: return {"rho", "kg/m^3", 1.0, 0.0};
    case Variable::wavelength: return {"wavelength", "\u00b5m", 1.0, 0.0};
    case Variable::entropy: return {"s", "kJ/(kg K)", 1.0, 0.0};
  }
  return {"", "", 1.0, 0.0};
}

constexpr double to_library_units(Variable variable, double release_value) noexcept {
  const VariableUnits u = variable_units(variable);
  return release_value * u.scale + u.offset;
}
// The entries' argument in the release's unit: the same arithmetic as the
// entries' own conversions (t + 273.15, p / 10), so that a value compares
// here as it reaches the equation.
constexpr double to_release_units(Variable variable, double library_value) noexcept {
  const VariableUnits u = variable_units(variable);
  return (library_value - u.offset) / u.scale;
}

namespace detail {
// p_s(273.15 K) of the region-4 equation (its square roots are not
// constant expressions; a test compares it with saturation_pressure).
inline constexpr double kSaturationLowestPressure = 611.212677e-6;  // MPa
// Where the B2bc line meets the isentrope s = 5.85 kJ/(kg K), its lower end.
inline constexpr double kB2bcLowestPressure = 6.546699678;  // MPa
}  // namespace detail

using enum Scope;
using enum Variable;

inline constexpr Range kRanges[] = {
    {if97, temperature, if97::kMinTemperature, if97::kRegion5MaxTemperature, "IF97"},
    {if97, pressure, 0.0, if97::kMaxPressure, "IF97"},
    {region1, temperature, if97::kMinTemperature, if97::kRegion13Temperature, "region 1"},
    {region1, pressure, 0.0, if97::kMaxPressure, "region 1"},
    {region2, temperature, if97::kMinTemperature, if97::kRegion2MaxTemperature, "region 2"},
    {region2, pressure, 0.0, if97::kMaxPressure, "region 2"},
    {region3, temperature, if97::kRegion13Temperature, if97::kB23MaxTemperature, "region 3"},
    {region3, pressure, 0.0, if97::kMaxPressure, "region 3"},
    {region5, temperature, if97::kRegion2MaxTemperature, if97::kRegion5MaxTemperature, "region 5"},
    {region5, pressure, 0.0, if97::kRegion5MaxPressure, "region 5"},
    {metastable, temperature, if97::kMinTemperature, if97::kRegion2MaxTemperature,
     "the metastable-vapour equation"},
    {metastable, pressure, 0.0, if97::kMetastableMaxPressure, "the metastable-vapour equation"},
    {saturation, temperature, if97::kMinTemperature, if97::kCriticalTemperature,
     "the saturation line"},
    {saturation, pressure, detail::kSaturationLowestPressure, if97::kCriticalPressure,
     "the saturation line"},
    {b23, temperature, if97::kRegion13Temperature, if97::kB23MaxTemperature, "the B23 line"},
    {b23, pressure, if97::boundary_data::quadratic(if97::boundary_data::kB23, if97::kRegion13Temperature),
     if97::kMaxPressure, "the B23 line"},
    {b2bc, pressure, detail::kB2bcLowestPressure, if97::kMaxPressure, "the B2bc line"},
    {surface_tension, temperature, releases::surface_tension_data::kLowestTemperature,
     releases::surface_tension_data::kHighestTemperature, "the surface-tension release"},
    {dielectric_constant, temperature, releases::dielectric_constant_data::kLowestTemperature,
     releases::dielectric_constant_data::kHighestTemperature, "the dielectric-constant release"},
    {dielectric_constant, pressure, 0.0, releases::dielectric_constant_data::kHighestPressure,
     "the dielectric-constant release"},
    {refractive_index, temperature, releases::refractive_index_data::kLowestTemperature,
     releases::refractive_index_data::kHighestTemperature, "the refractive-index release"},
    {refractive_index, density, 0.0, releases::refractive_index_data::kHighestDensity,
     "the refractive-index release"},
    {refractive_index, wavelength, releases::refractive_index_data::kShortestWavelength,
     releases::refractive_index_data::kLongestWavelength, "the refractive-index release"},
    {ionization_constant, temperature, releases::ionization_constant_data::kLowestTemperature,
     releases::ionization_constant_data::kHighestTemperature, "the ionization-constant release"},
    {ionization_constant, pressure, 0.0, releases::ionization_constant_data::kHighestPressure,
     "the ionization-constant release"},
    {melting_ice_ih, temperature,
     releases::melting_and_sublimation_data::kMeltingIceIhLowestTemperature,
     releases::melting_and_sublimation_data::kHighestTemperature, "the melting curve of ice Ih"},
    {sublimation, temperature, releases::melting_and_sublimation_data::kSublimationLowestTemperature,
     releases::melting_and_sublimation_data::kHighestTemperature, "the sublimation curve"},
    {saturated_density_estimates, temperature, if97::kTriplePointTemperature,
     if97::kCriticalTemperature, "the auxiliary equations for saturated densities"},
    {saturated_liquid_hs, entropy, if97::kSaturatedLiquidEntropyAt273, if97::kRegion3abEntropy,
     "the boundary equation h'(s)"},
    {saturated_vapour_hs, entropy, if97::kRegion3abEntropy, if97::kSaturatedVapourEntropyAt273,
     "the boundary equation h''(s)"},
    {viscosity, temperature, transport::viscosity_data::kMinTemperature,
     transport::viscosity_data::kMaxTemperature, "the viscosity release (IAPWS 2008)"},
    {viscosity, pressure, 0.0, transport::viscosity_data::kMaxPressure,
     "the viscosity release (IAPWS 2008)"},
    {viscosity, density, 0.0, transport::viscosity_data::kMaxDensity,
     "the viscosity release (IAPWS 2008)"},
    {conductivity, temperature, transport::conductivity_data::kMinTemperature,
     transport::conductivity_data::kMaxTemperature, "the thermal conductivity release (IAPWS 2011)"},
    {conductivity, pressure, 0.0, transport::conductivity_data::kMaxPressure,
     "the thermal conductivity release (IAPWS 2011)"},
};

// The row of an equation's variable, or null.
constexpr const Range* find_range(Scope scope, Variable variable) noexcept {
  for (const Range& row : kRanges) {
    if (row.scope == scope && row.variable == variable) return &row;
  }
  return nullptr;
}

// The same for the checks: a missing row does not compile. It compares the
// rows itself rather than testing find_range's pointer: the undefined-
// behaviour sanitizer turns that test into a check that is not a constant
// expression, and the sanitizer build would not compile.
consteval const Range& range(Scope scope, Variable variable) {
  for (const Range& row : kRanges) {
    if (row.scope == scope && row.variable == variable) return row;
  }
  throw "no such row in kRanges";
}

// Every row, for readers that list them (the sweep's boundary values).
inline std::span<const Range> all_ranges() noexcept { return kRanges; }

}  // namespace validity
