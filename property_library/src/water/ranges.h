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
#include "ranges/range_table.h"
#include "water/equation.h"
#include "water/input_checks.h"
#include "water/units.h"

namespace tulkvr6::water {

// value (library units) within the row; skipped with CHECKRANGEMODE 0.
bool within(const validity::Range& range, double value) noexcept;

// value not above the row's upper limit, in every mode: for limits beyond
// which the quantity does not exist (no saturation above the critical point).
bool not_above(const validity::Range& range, double value) noexcept;
// value not below the row's lower limit, in every mode.
bool not_below(const validity::Range& range, double value) noexcept;

// value within low .. high, for a range derived from a row (the enthalpies at
// the ends of the B2bc line); skipped with CHECKRANGEMODE 0.
bool within(const Argument& argument, double low, double high, const char* range_name) noexcept;

// (p, t) within the range of the equation that a qualifier names; not for
// Equation::found.
bool admits(Equation equation, double p_bar, double t_celsius) noexcept;

// Outside every region of IF97: 0 with the error set, or, with
// CHECKRANGEMODE 0, the region whose equation extrapolates there (the region
// of the nearest state of IF97's range).
int region_outside_if97(double p_bar, double t_celsius) noexcept;

// The IF97 region (1, 2, 3, 5) of (p, t), else region_outside_if97. Inline:
// every (p, t) entry without a qualifier passes here.
inline int region_of(double p_bar, double t_celsius) noexcept {
  const int region = if97::region_p_T(megapascal(p_bar), kelvin(t_celsius));
  return region != 0 ? region : region_outside_if97(p_bar, t_celsius);
}

// Region 3 from (rho, t): the temperatures of region 3.
bool admits_region3_temperature(double t_celsius) noexcept;

// The ranges of validity of the transport releases at a state (p, t).
// Inline, with the report out of line: every transport entry passes here.
bool report_outside_viscosity_release(double p_bar, double t_celsius) noexcept;
bool report_outside_conductivity_release(double p_bar, double t_celsius) noexcept;

namespace ranges_detail {
// The rectangle of a release: the same comparisons as the checks that
// report, in the rows' units.
inline bool in_rectangle(const validity::Range& temperatures, const validity::Range& pressures,
                         double p_bar, double t_celsius) noexcept {
  return validity::contains(temperatures,
                            validity::to_release_units(temperatures.variable, t_celsius)) &&
         validity::contains(pressures, validity::to_release_units(pressures.variable, p_bar));
}
}  // namespace ranges_detail

inline bool admits_viscosity_release(double p_bar, double t_celsius) noexcept {
  using validity::range, validity::Scope, validity::Variable;
  return !range_checks_enabled() ||
         ranges_detail::in_rectangle(range(Scope::viscosity, Variable::temperature),
                                     range(Scope::viscosity, Variable::pressure), p_bar,
                                     t_celsius) ||
         report_outside_viscosity_release(p_bar, t_celsius);
}
inline bool admits_conductivity_release(double p_bar, double t_celsius) noexcept {
  using validity::range, validity::Scope, validity::Variable;
  return !range_checks_enabled() ||
         ranges_detail::in_rectangle(range(Scope::conductivity, Variable::temperature),
                                     range(Scope::conductivity, Variable::pressure), p_bar,
                                     t_celsius) ||
         report_outside_conductivity_release(p_bar, t_celsius);
}

bool admits_viscosity_release_rho_t(double rho, double t_celsius) noexcept;

// The saturation line: temperatures and pressures from its lower end to the
// critical point; above the critical point in every mode, as there is no
// saturation there.
bool admits_saturation_temperature(double t_celsius) noexcept;
bool admits_saturation_pressure(double p_bar) noexcept;

// (p, t) counts as saturated: |t - t_s(p)| <= DELTATS or |p - p_s(t)| <= DELTAPRESSURE,
// below the critical point. Sets no error.
bool on_saturation_line(double p_bar, double t_celsius) noexcept;

}  // namespace tulkvr6::water
