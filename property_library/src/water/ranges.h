// The ranges of validity of the IF97 equations, in library units (bar, °C).
// A check that fails sets code 1 with a text naming the value and the limit
// ("p = 1200 bar is above 1000 bar, the upper limit of region 1") and returns
// false; with CHECKRANGEMODE 0 every check passes and the equations
// extrapolate.
#pragma once

#include "water/equation.h"
#include "water/input_checks.h"

namespace tulkvr6::water {

// value within low .. high (a relative allowance of 1e-9 absorbs the
// rounding of printed limits); range_name completes the text ("region 1").
bool within(const Argument& argument, double low, double high, const char* range_name) noexcept;

// (p, t) within the range of the equation that a qualifier names; not for
// Equation::found.
bool admits(Equation equation, double p_bar, double t_celsius) noexcept;

// The IF97 region (1, 2, 3, 5) of (p, t). Outside every region: 0 with the
// error set, or, with CHECKRANGEMODE 0, the region whose equation
// extrapolates there (the region of the nearest state of IF97's range).
int region_of(double p_bar, double t_celsius) noexcept;

// Region 3 from (rho, t): 350 °C <= t <= 590 °C.
bool admits_region3_temperature(double t_celsius) noexcept;

// The ranges of validity of the transport releases at a state (p, t): from
// 0 °C (IF97's limit) up to the temperature of the release's pressure band.
bool admits_viscosity_release(double p_bar, double t_celsius) noexcept;
bool admits_conductivity_release(double p_bar, double t_celsius) noexcept;

// The viscosity release at (rho, t), where no equation of state gives p:
// its temperatures, and densities up to its densest state.
bool admits_viscosity_release_rho_t(double rho, double t_celsius) noexcept;

// The saturation line: 0 °C .. 373.946 °C, 0.00611213 bar .. 220.64 bar.
bool admits_saturation_temperature(double t_celsius) noexcept;
bool admits_saturation_pressure(double p_bar) noexcept;

// (p, t) counts as saturated: |t - t_s(p)| <= DELTATS or |p - p_s(t)| <= DELTAPRESSURE,
// below the critical point. Sets no error.
bool on_saturation_line(double p_bar, double t_celsius) noexcept;

}  // namespace tulkvr6::water
