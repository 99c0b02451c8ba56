#include "water/line_entries.h"

#include "core/failure_value.h"
#include "if97/if97.h"
#include "water/input_checks.h"
#include "water/ranges.h"
#include "water/states.h"
#include "water/units.h"

namespace tulkvr6::water {
namespace {

constexpr const validity::Range& kB23Temperatures =
    validity::range(validity::Scope::b23, validity::Variable::temperature);
constexpr const validity::Range& kB23Pressures =
    validity::range(validity::Scope::b23, validity::Variable::pressure);
constexpr const validity::Range& kB2bcPressures =
    validity::range(validity::Scope::b2bc, validity::Variable::pressure);

// Half-width of the central difference of p_s(T): its truncation error
// (about 1e-10 relative) and its rounding error (about 1e-12) both stay far
// below the accuracy of the saturation-pressure equation.
constexpr double kSlopeStepKelvin = 1e-3;

}  // namespace

bool checked_saturation_temperature(double t) noexcept {
  return finite(temperature_celsius(t)) && above_absolute_zero(t) &&
         admits_saturation_temperature(t);
}

bool checked_saturation_pressure(double p) noexcept {
  return finite(pressure_bar(p)) && positive(pressure_bar(p)) && admits_saturation_pressure(p);
}

double latent_heat_at(double t) noexcept {
  if (!finite(temperature_celsius(t))) return kNaN;
  const auto pair = saturated_pair(t);
  return pair ? pair->vapour.h - pair->liquid.h : kNaN;
}

double saturation_slope_at(double t) noexcept {
  if (!finite(temperature_celsius(t)) || !above_absolute_zero(t) ||
      !admits_saturation_temperature(t)) {
    return kNaN;
  }
  const double temperature = kelvin(t);
  const double above = if97::saturation_pressure(temperature + kSlopeStepKelvin);
  const double below = if97::saturation_pressure(temperature - kSlopeStepKelvin);
  return bar((above - below) / (2.0 * kSlopeStepKelvin));
}

double b23_pressure_at(double t) noexcept {
  if (!finite(temperature_celsius(t)) || !above_absolute_zero(t) || !within(kB23Temperatures, t)) {
    return kNaN;
  }
  return bar(if97::b23_pressure(kelvin(t)));
}

double b23_temperature_at(double p) noexcept {
  if (!finite(pressure_bar(p)) || !positive(pressure_bar(p)) || !within(kB23Pressures, p)) {
    return kNaN;
  }
  return celsius(if97::b23_temperature(megapascal(p)));
}

double b2bc_enthalpy_at(double p) noexcept {
  if (!finite(pressure_bar(p)) || !positive(pressure_bar(p)) || !within(kB2bcPressures, p)) {
    return kNaN;
  }
  return if97::b2bc_enthalpy(megapascal(p));
}

double b2bc_pressure_at(double h) noexcept {
  const Argument enthalpy{"h", "kJ/kg", h};
  if (!finite(enthalpy) ||
      !within(enthalpy, if97::b2bc_enthalpy(kB2bcPressures.low),
              if97::b2bc_enthalpy(kB2bcPressures.high), kB2bcPressures.name)) {
    return kNaN;
  }
  return bar(if97::b2bc_pressure(h));
}

double region3_density_from(double p, double t, double r0) noexcept {
  const Argument start{"r0", "kg/m^3", r0};
  if (!finite(pressure_bar(p), temperature_celsius(t), start) || !positive(pressure_bar(p)) ||
      !positive(start)) {
    return kNaN;
  }
  const auto state = state_region3_from(p, t, r0);
  return state ? 1.0 / state->v : kNaN;
}

}  // namespace tulkvr6::water
