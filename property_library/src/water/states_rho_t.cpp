#include "water/states_rho_t.h"

#include "water/gibbs_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/last_error.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "if97/region4/saturated_density_estimates.h"
#include "solvers/bracketed_newton.h"
#include "water/equation.h"
#include "water/input_checks.h"
#include "water/iteration_settings.h"
#include "water/ranges.h"
#include "water/states.h"
#include "water/units.h"

namespace tulkvr6::water {
namespace {

using validity::range;
using validity::Scope;
using validity::Variable;

constexpr const validity::Range& kAllTemperatures = range(Scope::if97, Variable::temperature);
constexpr const validity::Range& kRegion1Temperatures = range(Scope::region1, Variable::temperature);
constexpr const validity::Range& kRegion3Temperatures = range(Scope::region3, Variable::temperature);
constexpr const validity::Range& kRegion5Temperatures = range(Scope::region5, Variable::temperature);

// With CHECKRANGEMODE 0 a density beyond a region's upper pressure is
// sought up to this many times that pressure, the equation extrapolated
// where it still gives a denser state there.
constexpr double kExtrapolatedPressureFactor = 2.0;

double density_at(Equation equation, double p_mpa, double T) noexcept {
  return 1.0 / gibbs_state<if97::Order::volume>(equation, p_mpa, T).v;
}

void report_two_phase(double rho, double t_celsius, double vapour, double liquid) noexcept {
  report_error(ErrorCode::kOutOfRange,
               "rho = %s kg/m^3 at t = %s \u00b0C lies between the saturated densities %s kg/m^3 "
               "(steam) and %s kg/m^3 (water): a two-phase density, which fixes no single state",
               number_text(rho).c_str(), number_text(t_celsius).c_str(),
               number_text(vapour).c_str(), number_text(liquid).c_str());
}

void report_too_dense(double rho, double t_celsius, double limit, Equation equation,
                      double p_limit_mpa) noexcept {
  report_error(ErrorCode::kOutOfRange,
               "rho = %s kg/m^3 at t = %s \u00b0C is above %s kg/m^3, the density of %s at "
               "p = %s bar, its upper limit",
               number_text(rho).c_str(), number_text(t_celsius).c_str(), number_text(limit).c_str(),
               equation_name(equation), number_text(bar(p_limit_mpa)).c_str());
}

void report_between_2_and_3(double rho, double t_celsius, double region2, double p_mpa,
                            double p_b23_mpa) noexcept {
  report_error(ErrorCode::kOutOfRange,
               "rho = %s kg/m^3 at t = %s \u00b0C lies in no IF97 region: it is above %s kg/m^3, "
               "the density of region 2 on the B23 line, and region 3 gives p = %s bar there, "
               "below the B23 line's %s bar",
               number_text(rho).c_str(), number_text(t_celsius).c_str(),
               number_text(region2).c_str(), number_text(bar(p_mpa)).c_str(),
               number_text(bar(p_b23_mpa)).c_str());
}

void report_region3_above(double rho, double t_celsius, double p_mpa, double p_limit_mpa) noexcept {
  report_error(ErrorCode::kOutOfRange,
               "rho = %s kg/m^3 at t = %s \u00b0C is a state of region 3 at p = %s bar, above "
               "%s bar, the upper limit of region 3",
               number_text(rho).c_str(), number_text(t_celsius).c_str(),
               number_text(bar(p_mpa)).c_str(), number_text(bar(p_limit_mpa)).c_str());
}

void report_no_region3_state(double rho, double t_celsius, double p_mpa) noexcept {
  report_error(ErrorCode::kOutOfRange,
               "no state of region 3 at rho = %s kg/m^3, t = %s \u00b0C: its equation gives "
               "p = %s bar",
               number_text(rho).c_str(), number_text(t_celsius).c_str(),
               number_text(bar(p_mpa)).c_str());
}

void report_not_converged(double rho, double t_celsius, int steps) noexcept {
  report_error(ErrorCode::kNotConverged,
               "the pressure of rho = %s kg/m^3 at t = %s \u00b0C did not converge within "
               "MAXITERATION = %d steps",
               number_text(rho).c_str(), number_text(t_celsius).c_str(), steps);
}

// The density as matched: relative, or absolute in kg/m^3.
bool density_matches(double residual, double v, const if97::IterationControl& control) noexcept {
  const double relative = std::fabs(residual);
  return control.absolute ? relative / v <= control.tolerance : relative <= control.tolerance;
}

// The rounding level of rho v: near 350 °C region 1's equation rounds to a
// few 1e-14.
constexpr double kDensityRounding = 1e-12;

// The pressure (MPa) in [low, high] at which the Gibbs equation gives the
// density rho, where the ends give rho_low <= rho <= rho_high: the bracketed
// Newton solver on 1 - rho v(p), which rises with p, from the pressure that
// the densities of the ends interpolate, until the density matches to
// TOLERANCE, or, whatever the tolerance, the residual has reached the
// rounding level and stopped shrinking (or a step reaches round-off there).
// Empty with code 2 otherwise.
std::optional<double> pressure_of_density(Equation equation, double rho, double t_celsius,
                                          double low, double high, double rho_low,
                                          double rho_high,
                                          const if97::IterationControl& control) noexcept {
  const double T = kelvin(t_celsius);
  const double start =
      rho_high > rho_low ? low + (high - low) * (rho - rho_low) / (rho_high - rho_low) : high;
  double previous = std::numeric_limits<double>::infinity();
  const auto sample = [&](double p) noexcept {
    const if97::State s = gibbs_state<if97::Order::transport>(equation, p, T);
    const double residual = 1.0 - rho * s.v;
    const double size = std::fabs(residual);
    const bool at_floor = size <= kDensityRounding && size >= previous;
    previous = std::min(previous, size);
    // At the lowest densities (dv/dp)_T overflows where v does not: the
    // gas is ideal there, and so is its slope.
    double slope = -rho * s.dv_dp_T;
    if (!std::isfinite(slope)) slope = rho * s.v / p;
    return solvers::Sample{residual, slope, at_floor || density_matches(residual, s.v, control)};
  };
  const solvers::Root root = solvers::bracketed_newton(
      sample, low, high, start, control.max_iterations,
      [](double residual) noexcept { return std::fabs(residual) <= kDensityRounding; });
  if (root.outcome == solvers::Outcome::converged) return root.x;
  report_not_converged(rho, t_celsius, control.max_iterations);
  return std::nullopt;
}

// The state of a Gibbs region at the density rho, its pressures from low
// (whose density, rho_low, is at most rho) up to the region's upper limit.
template <if97::Order O>
std::optional<if97::State> gibbs_state_of_density(Equation equation, double rho, double t_celsius,
                                                  double low, double rho_low, double high,
                                                  const if97::IterationControl& control) noexcept {
  const double T = kelvin(t_celsius);
  double rho_high = density_at(equation, high, T);
  if (rho > rho_high && !range_checks_enabled()) {
    const double rho_further = density_at(equation, high * kExtrapolatedPressureFactor, T);
    if (rho_further > rho_high) {
      high *= kExtrapolatedPressureFactor;
      rho_high = rho_further;
    }
  }
  // The limit is a printed one, like every other.
  if (!validity::not_above_high(rho_high, rho)) {
    report_too_dense(rho, t_celsius, rho_high, equation, high);
    return std::nullopt;
  }
  if (rho >= rho_high) return gibbs_state<O>(equation, high, T);
  if (rho == rho_low) return gibbs_state<O>(equation, low, T);
  const auto p = pressure_of_density(equation, rho, t_celsius, low, high, rho_low, rho_high, control);
  if (!p) return std::nullopt;
  return gibbs_state<O>(equation, *p, T);
}

// The auxiliary equations give region 3's saturated densities to within
// 2.5 % (closest to the critical point): a density further from both than
// kEstimateMargin is a single phase's, without the phase equilibrium.
constexpr double kEstimateMargin = 0.1;
bool near_saturated_densities(double rho, double T) noexcept {
  return rho < if97::saturated_liquid_density_estimate(T) * (1.0 + kEstimateMargin) &&
         rho > if97::saturated_vapour_density_estimate(T) * (1.0 - kEstimateMargin);
}

// Between 623.15 K and 863.15 K: region 3 where its pressure at rho lies
// above the B23 line (regions 2 and 3 overlap a little there, and this is
// what the region finder makes of that pressure), else region 2 up to its
// density on the line; below the critical temperature, never at a density
// between the saturated ones.
template <if97::Order O>
std::optional<if97::State> state_of_density_b23_band(double rho, double t_celsius,
                                                     const if97::IterationControl& control) noexcept {
  const double T = kelvin(t_celsius);
  const if97::State state = if97::region3_rho_T<region3_order(O)>(rho, T);
  if (T < if97::kCriticalTemperature && near_saturated_densities(rho, T)) {
    const auto pair = saturated_pair(t_celsius);
    if (!pair) return std::nullopt;
    const double vapour = 1.0 / pair->vapour.v, liquid = 1.0 / pair->liquid.v;
    // The saturated densities here are roots of an iteration, and so are
    // the densities of (p, t) next to them, each on the side its start
    // chose: within the allowance for printed limits of them, a density is
    // the single phase's, the equation's state at it.
    const double hair = validity::kPrintedLimitAllowance;
    if (rho > vapour * (1.0 + hair) && rho < liquid * (1.0 - hair)) {
      report_two_phase(rho, t_celsius, vapour, liquid);
      return std::nullopt;
    }
  }
  const double p_b23 = if97::b23_pressure(T);
  if (state.p > p_b23) {
    if (!region3_pressure_admitted(rho, t_celsius, state.p)) return std::nullopt;
    return state;
  }
  const double rho_b2 = density_at(Equation::region2, p_b23, T);
  if (rho > rho_b2) {
    report_between_2_and_3(rho, t_celsius, rho_b2, state.p, p_b23);
    return std::nullopt;
  }
  if (rho == rho_b2) return gibbs_state<O>(Equation::region2, p_b23, T);
  const auto p = pressure_of_density(Equation::region2, rho, t_celsius, 0.0, p_b23, 0.0, rho_b2, control);
  if (!p) return std::nullopt;
  return gibbs_state<O>(Equation::region2, *p, T);
}

}  // namespace

bool region3_pressure_admitted(double rho, double t_celsius, double p_mpa) noexcept {
  if (p_mpa <= 0.0) {
    report_no_region3_state(rho, t_celsius, p_mpa);
    return false;
  }
  constexpr const validity::Range& kPressures = range(Scope::region3, Variable::pressure);
  if (range_checks_enabled() && !std::isnan(p_mpa) &&
      !validity::not_above_high(kPressures.high, p_mpa)) {
    report_region3_above(rho, t_celsius, p_mpa, kPressures.high);
    return false;
  }
  return true;
}

template <if97::Order O>
std::optional<if97::State> state_rho_t_found(double rho, double t_celsius) noexcept {
  if (!above_absolute_zero(t_celsius) || !within(kAllTemperatures, t_celsius)) return std::nullopt;
  const if97::IterationControl control = iteration_control();
  // With CHECKRANGEMODE 0 a temperature beyond IF97's takes the equation of
  // the nearest one.
  const double T = std::clamp(kelvin(t_celsius), kAllTemperatures.low, kAllTemperatures.high);
  if (T > kRegion5Temperatures.low) {
    return gibbs_state_of_density<O>(Equation::region5, rho, t_celsius, 0.0, 0.0,
                                     range(Scope::region5, Variable::pressure).high, control);
  }
  constexpr double kMaxPressure = range(Scope::if97, Variable::pressure).high;
  if (T > kRegion3Temperatures.high) {
    return gibbs_state_of_density<O>(Equation::region2, rho, t_celsius, 0.0, 0.0, kMaxPressure,
                                     control);
  }
  if (T > kRegion1Temperatures.high) return state_of_density_b23_band<O>(rho, t_celsius, control);
  const auto pair = saturated_pair(t_celsius);
  if (!pair) return std::nullopt;
  const double vapour = 1.0 / pair->vapour.v, liquid = 1.0 / pair->liquid.v;
  const double p_s = pair->liquid.p;
  if (rho >= liquid) {
    return gibbs_state_of_density<O>(Equation::region1, rho, t_celsius, p_s, liquid, kMaxPressure,
                                     control);
  }
  if (rho <= vapour) {
    if (rho == vapour) return gibbs_state<O>(Equation::region2, p_s, kelvin(t_celsius));
    const auto p = pressure_of_density(Equation::region2, rho, t_celsius, 0.0, p_s, 0.0, vapour,
                                       control);
    if (!p) return std::nullopt;
    return gibbs_state<O>(Equation::region2, *p, kelvin(t_celsius));
  }
  report_two_phase(rho, t_celsius, vapour, liquid);
  return std::nullopt;
}

template std::optional<if97::State> state_rho_t_found<if97::Order::transport>(double, double) noexcept;

}  // namespace tulkvr6::water
