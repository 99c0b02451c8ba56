#include "water/ranges.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/last_error.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "if97/if97.h"
#include "water/units.h"

namespace tulkvr6::water {
namespace {

using validity::Range;
using validity::range;
using validity::Scope;
using validity::Variable;

void report_limit(const Argument& argument, bool above, double limit, const char* range_name) noexcept {
  report_error(ErrorCode::kOutOfRange, "%s = %s %s is %s %s %s, the %s limit of %s",
               argument.symbol, number_text(argument.value).c_str(), argument.unit,
               above ? "above" : "below", number_text(limit).c_str(), argument.unit,
               above ? "upper" : "lower", range_name);
}

Argument argument_of(const Range& row, double value) noexcept {
  const validity::VariableUnits units = validity::variable_units(row.variable);
  return Argument{units.symbol, units.library_unit, value};
}

bool within_checked(const Range& row, double value) noexcept {
  const double in_row_units = validity::to_release_units(row.variable, value);
  if (validity::contains(row, in_row_units)) return true;
  const bool above = in_row_units > row.high;
  report_limit(argument_of(row, value), above,
               validity::to_library_units(row.variable, above ? row.high : row.low), row.name);
  return false;
}

// Region 3 lies above the B23 line; its lower pressure limit depends on t,
// so the text names the temperature as well.
bool above_b23(double p_bar, double t_celsius) noexcept {
  const double limit = if97::b23_pressure(kelvin(t_celsius));
  if (megapascal(p_bar) >= limit - validity::kPrintedLimitAllowance * limit) return true;
  char name[96];
  std::snprintf(name, sizeof name, "region 3 at t = %s \u00b0C (the B23 line)",
                number_text(t_celsius).c_str());
  report_limit(pressure_bar(p_bar), false, bar(limit), name);
  return false;
}

// An equation's temperatures and pressures (rectangle(), ranges.h), looked
// up by a consteval call with the scope written out at each use: one of the
// supported compilers takes no template argument inside an immediate call.
bool in_rectangle_checked(const Rectangle& rectangle, double p_bar, double t_celsius) noexcept {
  return within_checked(rectangle.temperatures, t_celsius) &&
         within_checked(rectangle.pressures, p_bar);
}

bool admits_checked(Equation equation, double p_bar, double t_celsius) noexcept {
  switch (equation) {
    case Equation::region1: return in_rectangle_checked(rectangle(Scope::region1), p_bar, t_celsius);
    case Equation::region2: return in_rectangle_checked(rectangle(Scope::region2), p_bar, t_celsius);
    case Equation::region3:
      return in_rectangle_checked(rectangle(Scope::region3), p_bar, t_celsius) && above_b23(p_bar, t_celsius);
    case Equation::region5: return in_rectangle_checked(rectangle(Scope::region5), p_bar, t_celsius);
    case Equation::metastable: return in_rectangle_checked(rectangle(Scope::metastable), p_bar, t_celsius);
    case Equation::found: break;
  }
  return true;
}

constexpr const Range& kAllTemperatures = range(Scope::if97, Variable::temperature);
constexpr const Range& kAllPressures = range(Scope::if97, Variable::pressure);
constexpr const Range& kRegion5Temperatures = range(Scope::region5, Variable::temperature);
constexpr const Range& kRegion5Pressures = range(Scope::region5, Variable::pressure);
constexpr const Range& kSaturationTemperatures = range(Scope::saturation, Variable::temperature);
constexpr const Range& kSaturationPressures = range(Scope::saturation, Variable::pressure);

// Outside every region: name the limit that the state passes.
void report_outside_if97(double p_bar, double t_celsius) noexcept {
  if (!within_checked(kAllTemperatures, t_celsius)) return;
  if (kelvin(t_celsius) > kRegion5Temperatures.low) {
    within_checked(kRegion5Pressures, p_bar);
    return;
  }
  if (!within_checked(kAllPressures, p_bar)) return;
  report_error(ErrorCode::kOutOfRange, "p = %s bar, t = %s \u00b0C lies outside every region of IF97",
               number_text(p_bar).c_str(), number_text(t_celsius).c_str());
}

int extrapolation_region(double p_bar, double t_celsius) noexcept {
  const double T = std::clamp(kelvin(t_celsius), kAllTemperatures.low, kAllTemperatures.high);
  if (T > kRegion5Temperatures.low) return 5;
  const double p = std::clamp(megapascal(p_bar), kSaturationPressures.low, kAllPressures.high);
  const int region = if97::region_p_T(p, T);
  return region != 0 ? region : 2;
}

}  // namespace

bool within_when_outside(const Range& row, double value) noexcept {
  return !range_checks_enabled() || within_checked(row, value);
}

bool not_above(const Range& row, double value) noexcept {
  if (!(validity::to_release_units(row.variable, value) > row.high)) return true;
  report_limit(argument_of(row, value), true, validity::to_library_units(row.variable, row.high),
               row.name);
  return false;
}

bool not_below(const Range& row, double value) noexcept {
  if (!(validity::to_release_units(row.variable, value) < row.low)) return true;
  report_limit(argument_of(row, value), false, validity::to_library_units(row.variable, row.low),
               row.name);
  return false;
}

bool within(const Argument& argument, double low, double high, const char* range_name) noexcept {
  if (!range_checks_enabled()) return true;
  if (!validity::contains(low, high, argument.value)) {
    const bool above = argument.value > high;
    report_limit(argument, above, above ? high : low, range_name);
    return false;
  }
  return true;
}

bool admits_by_mode(Equation equation, double p_bar, double t_celsius) noexcept {
  return !range_checks_enabled() || admits_checked(equation, p_bar, t_celsius);
}

int region_outside_if97(double p_bar, double t_celsius) noexcept {
  if (!range_checks_enabled()) return extrapolation_region(p_bar, t_celsius);
  report_outside_if97(p_bar, t_celsius);
  return 0;
}

bool report_outside_viscosity_release(double p_bar, double t_celsius) noexcept {
  return in_rectangle_checked(rectangle(Scope::viscosity), p_bar, t_celsius);
}

bool report_outside_conductivity_release(double p_bar, double t_celsius) noexcept {
  return in_rectangle_checked(rectangle(Scope::conductivity), p_bar, t_celsius);
}

bool admits_viscosity_release_rho_t(double rho, double t_celsius) noexcept {
  return within(range(Scope::viscosity, Variable::temperature), t_celsius) &&
         within(range(Scope::viscosity, Variable::density), rho);
}

bool admits_region3_temperature(double t_celsius) noexcept {
  return within(range(Scope::region3, Variable::temperature), t_celsius);
}

bool saturation_temperature_by_mode(double t_celsius) noexcept {
  return not_above(kSaturationTemperatures, t_celsius) && within(kSaturationTemperatures, t_celsius);
}

bool saturation_pressure_by_mode(double p_bar) noexcept {
  return not_above(kSaturationPressures, p_bar) && within(kSaturationPressures, p_bar);
}

bool on_saturation_line(double p_bar, double t_celsius) noexcept {
  if (!validity::contains(kSaturationPressures, megapascal(p_bar)) ||
      !validity::contains(kSaturationTemperatures, kelvin(t_celsius))) {
    return false;
  }
  const CallSettings s = call_settings();
  const double saturation_temperature = celsius(if97::saturation_temperature(megapascal(p_bar)));
  if (std::fabs(t_celsius - saturation_temperature) <= s.delta_ts()) return true;
  const double saturation_pressure = bar(if97::saturation_pressure(kelvin(t_celsius)));
  return std::fabs(p_bar - saturation_pressure) <= s.delta_pressure();
}

}  // namespace tulkvr6::water
