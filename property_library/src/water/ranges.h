// The range checks of the water and steam entries: each compares an argument
// (in library units, bar and °C) with a row of the range table
// (ranges/range_table.h), in the row's units, as the region finder does. A
// check that fails sets code 1 with a text naming the value and the limit
// ("p = 1200 bar is above 1000 bar, the upper limit of region 1") and returns
// false; with CHECKRANGEMODE 0 the checks pass and the equations
// extrapolate, except where a limit says that no state exists beyond it.
#pragma once

#include "core/settings.h"
#include "if97/if97.h"
#include "if97/region_finder.h"
#include "ranges/range_table.h"
#include "water/equation.h"
#include "water/input_checks.h"
#include "water/units.h"

namespace tulkvr6::water {

// The failing side of within() below: true with CHECKRANGEMODE 0, else
// the error set and false.
bool within_when_outside(const validity::Range& range, double value) noexcept;

// value (library units) within the row; skipped with CHECKRANGEMODE 0.
// Inline, so that a value within costs the comparison alone (the row and
// its units are constants where the callers name them).
inline bool within(const validity::Range& range, double value) noexcept {
  return validity::contains(range, validity::to_release_units(range.variable, value)) ||
         within_when_outside(range, value);
}

// value not above the row's upper limit, in every mode: for limits beyond
// which the quantity does not exist (no saturation above the critical point).
bool not_above(const validity::Range& range, double value) noexcept;
// value not below the row's lower limit, in every mode.
bool not_below(const validity::Range& range, double value) noexcept;

// value within low .. high, for a range derived from a row (the enthalpies at
// the ends of the B2bc line); skipped with CHECKRANGEMODE 0.
bool within(const Argument& argument, double low, double high, const char* range_name) noexcept;

// The (p, t) rectangle of an equation's range, from the range table; region
// 3 has the B23 line as its lower limit besides.
struct Rectangle {
  const validity::Range& temperatures;
  const validity::Range& pressures;
};
consteval Rectangle rectangle(validity::Scope scope) {
  return {validity::range(scope, validity::Variable::temperature),
          validity::range(scope, validity::Variable::pressure)};
}

// (p, t) within the rectangle, compared as the checks compare (in the row's
// units, with the allowance for printed limits). Sets no error.
[[gnu::always_inline]] constexpr bool in_temperatures(const Rectangle& rectangle, double t_celsius) noexcept {
  return validity::contains(rectangle.temperatures,
                            validity::to_release_units(validity::Variable::temperature, t_celsius));
}
[[gnu::always_inline]] constexpr bool in_rectangle(const Rectangle& rectangle, double p_bar, double t_celsius) noexcept {
  return in_temperatures(rectangle, t_celsius) &&
         validity::contains(rectangle.pressures,
                            validity::to_release_units(validity::Variable::pressure, p_bar));
}

// in_rectangle() for a pressure known to be above 0: where the rectangle's
// pressures start at 0 or below, such a pressure (p / 10 is then not below
// 0) passes the lower limit without a compare.
[[gnu::always_inline]] constexpr bool in_rectangle_above_zero_pressure(const Rectangle& rectangle, double p_bar,
                                                                        double t_celsius) noexcept {
  const double p = validity::to_release_units(validity::Variable::pressure, p_bar);
  return in_temperatures(rectangle, t_celsius) &&
         (rectangle.pressures.low <= 0.0 || validity::not_below_low(rectangle.pressures.low, p)) &&
         validity::not_above_high(rectangle.pressures.high, p);
}

// The rectangle of a named equation of the Gibbs regions (not region 3, whose
// range needs the B23 line besides, nor found).
constexpr Rectangle rectangle_of(Equation equation) {
  using validity::Scope;
  switch (equation) {
    case Equation::region1: return rectangle(Scope::region1);
    case Equation::region2: return rectangle(Scope::region2);
    case Equation::region5: return rectangle(Scope::region5);
    default: break;
  }
  return rectangle(Scope::metastable);
}

// admits() for a state that its inline test did not pass: the checks by
// CHECKRANGEMODE, with the error texts.
bool admits_by_mode(Equation equation, double p_bar, double t_celsius) noexcept;

// (p, t) within the range of the equation that a qualifier names; not for
// Equation::found. Inline, so that a state within the rectangle (nearly
// every call) passes with a few compares and no read of the settings;
// region 3, whose range needs the B23 line, goes out of line.
[[gnu::always_inline]] inline bool admits(Equation equation, double p_bar, double t_celsius) noexcept {
  using validity::Scope;
  bool inside = false;
  switch (equation) {
    case Equation::region1: inside = in_rectangle(rectangle(Scope::region1), p_bar, t_celsius); break;
    case Equation::region2: inside = in_rectangle(rectangle(Scope::region2), p_bar, t_celsius); break;
    case Equation::region5: inside = in_rectangle(rectangle(Scope::region5), p_bar, t_celsius); break;
    case Equation::metastable:
      inside = in_rectangle(rectangle(Scope::metastable), p_bar, t_celsius);
      break;
    case Equation::region3:
    case Equation::found: break;
  }
  return inside || admits_by_mode(equation, p_bar, t_celsius);
}

// Outside every region of IF97: 0 with the error set, or, with
// CHECKRANGEMODE 0, the region whose equation extrapolates there (the region
// of the nearest state of IF97's range).
int region_outside_if97(double p_bar, double t_celsius) noexcept;

// The IF97 region (1, 2, 3, 5) of (p, t), else region_outside_if97. Inline:
// every (p, t) entry without a qualifier passes here.
inline int region_of(double p_bar, double t_celsius) noexcept {
  const int region = if97::find_region_p_T(megapascal(p_bar), kelvin(t_celsius));
  return region != 0 ? region : region_outside_if97(p_bar, t_celsius);
}

// Region 3 from (rho, t): the temperatures of region 3.
bool admits_region3_temperature(double t_celsius) noexcept;

// The ranges of validity of the transport releases at a state (p, t).
// Inline, with the report out of line: every transport entry passes here.
bool report_outside_viscosity_release(double p_bar, double t_celsius) noexcept;
bool report_outside_conductivity_release(double p_bar, double t_celsius) noexcept;

inline bool admits_viscosity_release(double p_bar, double t_celsius) noexcept {
  return !range_checks_enabled() ||
         in_rectangle(rectangle(validity::Scope::viscosity), p_bar, t_celsius) ||
         report_outside_viscosity_release(p_bar, t_celsius);
}
inline bool admits_conductivity_release(double p_bar, double t_celsius) noexcept {
  return !range_checks_enabled() ||
         in_rectangle(rectangle(validity::Scope::conductivity), p_bar, t_celsius) ||
         report_outside_conductivity_release(p_bar, t_celsius);
}

bool admits_viscosity_release_rho_t(double rho, double t_celsius) noexcept;

// The saturation line: temperatures and pressures from its lower end to the
// critical point; above the critical point in every mode, as there is no
// saturation there.
// Inline for the values on the line, which pass both checks (not above the
// upper limit itself, no allowance there); the rest out of line.
bool saturation_temperature_by_mode(double t_celsius) noexcept;
bool saturation_pressure_by_mode(double p_bar) noexcept;
// Not above the upper limit itself implies within its allowance, so the
// upper half of contains() is left out (NaN fails the lower half).
constexpr bool on_line_range(const validity::Range& row, double value) noexcept {
  const double in_row_units = validity::to_release_units(row.variable, value);
  return in_row_units <= row.high && validity::not_below_low(row.low, in_row_units);
}
inline bool admits_saturation_temperature(double t_celsius) noexcept {
  constexpr const validity::Range& kTemperatures =
      validity::range(validity::Scope::saturation, validity::Variable::temperature);
  return on_line_range(kTemperatures, t_celsius) || saturation_temperature_by_mode(t_celsius);
}
inline bool admits_saturation_pressure(double p_bar) noexcept {
  constexpr const validity::Range& kPressures =
      validity::range(validity::Scope::saturation, validity::Variable::pressure);
  return on_line_range(kPressures, p_bar) || saturation_pressure_by_mode(p_bar);
}

// (p, t) counts as saturated: |t - t_s(p)| <= DELTATS or |p - p_s(t)| <= DELTAPRESSURE,
// below the critical point. Sets no error.
bool on_saturation_line(double p_bar, double t_celsius) noexcept;

}  // namespace tulkvr6::water
