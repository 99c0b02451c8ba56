// Entries on the saturation line and the IF97 boundaries, and region 3 from
// a given start density. Library units; NaN with the error set on failure.
#pragma once

#include "core/failure_value.h"
#include "if97/if97.h"
#include "if97/region4/saturation_line.h"
#include "water/input_checks.h"
#include "water/ranges.h"
#include "water/units.h"

namespace tulkvr6::water {

// The checks of PST and TSP in their order, with their texts: for the
// arguments outside the line's range.
bool checked_saturation_temperature(double t) noexcept;
bool checked_saturation_pressure(double p) noexcept;

// PST: bar. TSP: °C. Inline, equations included, as these are a few
// operations and the checks around them should cost no more than that: an
// argument within the line's range is finite, above absolute zero and
// positive, so that one test decides every check for it.
inline double saturation_pressure_at(double t) noexcept {
  constexpr const validity::Range& kTemperatures =
      validity::range(validity::Scope::saturation, validity::Variable::temperature);
  if (!on_line_range(kTemperatures, t) && !checked_saturation_temperature(t)) [[unlikely]] {
    return kNaN;
  }
  return bar(if97::saturation_line::pressure(kelvin(t)));
}
inline double saturation_temperature_at(double p) noexcept {
  constexpr const validity::Range& kPressures =
      validity::range(validity::Scope::saturation, validity::Variable::pressure);
  if (!on_line_range(kPressures, p) && !checked_saturation_pressure(p)) [[unlikely]] return kNaN;
  return celsius(if97::saturation_line::temperature(megapascal(p)));
}
double latent_heat_at(double t) noexcept;             // RST: h'' - h', kJ/kg
double saturation_slope_at(double t) noexcept;        // DPDTST: dp_s/dt, bar/K
double b23_pressure_at(double t) noexcept;            // P23T: bar
double b23_temperature_at(double p) noexcept;         // T23P: °C
double b2bc_enthalpy_at(double p) noexcept;           // H2B2CP: kJ/kg
double b2bc_pressure_at(double h) noexcept;           // P2B2CH: bar
double region3_density_from(double p, double t, double r0) noexcept;  // R3PTR0: kg/m^3

}  // namespace tulkvr6::water
