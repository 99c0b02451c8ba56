// The state of a qualifier's equation at a given (rho, h). Along an isochore
// h rises with T (dh/dT at constant v is cv + v (dp/dT)_v > 0), so the state
// is the one root of h(T) on the isochore: a bracketed Newton iteration in
// T over the region's temperatures, each T taken to the isochore by a
// bracketed Newton iteration in ln p over the region's pressures (in region
// 3, whose variables are (rho, T), the isochore is given). Neither iterate
// ever leaves its region's range, and a (rho, h) that lies in no state of it
// is told as such, not as an iteration that did not converge.
#include <cmath>
#include <optional>

#include "core/last_error.h"
#include "core/number_text.h"
#include "if97/if97.h"
#include "solvers/bracketed_newton.h"
#include "water/iteration_settings.h"
#include "water/ranges.h"
#include "water/refinement.h"
#include "water/equation.h"
#include "water/gibbs_state.h"
#include "water/states_hs.h"
#include "water/units.h"

namespace tulkvr6::water {
namespace {

using if97::Order;
using solvers::Outcome;
using solvers::Sample;

struct RegionBox {
  double T_low, T_high;  // K
  double p_low, p_high;  // MPa
};

// The temperatures and pressures the iterations may visit: the equation's
// range, wider in T by the equation-switch margin where a neighbouring
// equation takes over (the states the (p, t) entries give on a boundary are
// in), down to a pressure far below any state of the range, and every limit
// outside by the printed-limit allowance, so that a state on it is inside.
constexpr double kLowestPressure = 1e-9;  // MPa
// The liquid's isochores dip below zero pressure around 4 °C by a few
// tenths of a MPa; this much below zero holds every one of region 1.
constexpr double kLowestLiquidPressure = 10.0;  // MPa below zero

RegionBox limits_of(int region) noexcept {
  switch (region) {
    case 1:
      return {if97::kMinTemperature, if97::kRegion13Temperature + kEquationSwitchMargin,
              kLowestPressure, if97::kMaxPressure};
    case 3:
      return {if97::kRegion13Temperature - kEquationSwitchMargin,
              if97::kB23MaxTemperature + kEquationSwitchMargin, kLowestPressure,
              if97::kMaxPressure};
    case 5:
      return {if97::kRegion2MaxTemperature - kEquationSwitchMargin,
              if97::kRegion5MaxTemperature, kLowestPressure, if97::kRegion5MaxPressure};
    default:
      return {if97::kMinTemperature, if97::kRegion2MaxTemperature + kEquationSwitchMargin,
              kLowestPressure, if97::kMaxPressure};
  }
}

RegionBox box_of(int region) noexcept {
  constexpr double a = validity::kPrintedLimitAllowance;
  const RegionBox b = limits_of(region);
  return {b.T_low * (1.0 - a), b.T_high * (1.0 + a), b.p_low, b.p_high * (1.0 + a)};
}

// The state of a Gibbs region on the isochore v at T, from p_start; the
// side of T where v lies beyond the pressures of the box (too_low: a higher
// T reaches it), or nothing where the iteration does not settle.
struct OnIsochore {
  std::optional<if97::State> state;
  Sample side;
};

OnIsochore on_isochore(int region, const RegionBox& box, double v, double T, double p_start,
                       const if97::IterationControl& control) noexcept {
  // The liquid's isochores pass below zero pressure around 4 °C, where its
  // equation still holds as a polynomial; there the unknown is p itself,
  // which keeps h(T) continuous along every isochore. The gases' volumes
  // span decades: their unknown is ln p.
  const bool logarithmic = region != 1;
  const auto pressure_of = [logarithmic](double x) noexcept {
    return logarithmic ? std::exp(x) : x;
  };
  if97::State last{};
  bool branch_ended = false;  // a gas's equation met a pressure with no physical state
  // v falls with p: the residual, increasing in the unknown, is v - v(p).
  const auto sample = [&](double x) noexcept {
    last = gibbs_state<Order::second>(equation_of_region(region), pressure_of(x), T);
    // A Gibbs equation far beyond its region (region 2 deep in the liquid or
    // the dense fluid) gives no positive volume, or one that grows with p:
    // no state, at a pressure too high for T.
    // For the liquid that happens below its spinodal, at pressures too low.
    if (!(last.v > 0.0) || !(last.dv_dp_T < 0.0)) {
      branch_ended = branch_ended || logarithmic;
      return logarithmic ? solvers::too_high() : solvers::too_low();
    }
    const double slope = -last.dv_dp_T * (logarithmic ? last.p : 1.0);
    // p is a result too: where v hardly moves with it (the liquid), matching
    // v is not enough, the step in p must be below the tolerance as well.
    const double step = (v - last.v) / slope;
    const bool settled = logarithmic
                             ? std::fabs(step) <= control.tolerance
                             : std::fabs(step) <= control.tolerance * std::fmax(std::fabs(x), 1.0);
    return Sample{v - last.v, slope, matches(last.v, v, control) && settled};
  };
  const double x_low = logarithmic ? std::log(box.p_low) : -kLowestLiquidPressure;
  const double x_high = logarithmic ? std::log(box.p_high) : box.p_high;
  const double x_start = logarithmic ? std::log(p_start) : p_start;
  const solvers::Root root = solvers::bracketed_newton(
      sample, x_low, x_high, x_start, control.max_iterations,
      [&](double residual) noexcept { return within_rounding<Quantity::v>(residual, v); });
  if (root.outcome == Outcome::converged) return {last, {}};
  if (root.outcome == Outcome::no_root) {
    // Beyond the highest pressure the volume is still above v: T is too
    // high; below the lowest one already under it: T is too low (every
    // phase expands with T once its pressures reach below zero, as the
    // liquid's do, and the gases' volumes grow with T as R T / p).
    // A gas whose physical states end below the pressure that v asks for
    // is too cold for v: at a higher T its branch reaches further.
    const bool at_high_end = root.x > 0.5 * (x_low + x_high);
    return {std::nullopt,
            at_high_end && !branch_ended ? solvers::too_high() : solvers::too_low()};
  }
  return {std::nullopt, {kNaN, kNaN, false}};
}

// dh/dT along the isochore: cp + (dh/dp)_T (dp/dT)_v, with
// (dp/dT)_v = -(dv/dT)_p / (dv/dp)_T.
double isochoric_slope(const if97::State& s) noexcept {
  return s.cp - s.dh_dp_T * s.dv_dT_p / s.dv_dp_T;
}

// A first temperature: the backward T(p, h) of the region at a pressure of
// the phase (the ideal gas's for the gases).
double start_temperature(int region, double h) noexcept {
  switch (region) {
    case 1: return if97::region1_temperature_ph(10.0, h);
    case 3: return 0.5 * (if97::kRegion13Temperature + if97::kB23MaxTemperature);
    case 5: return 0.5 * (if97::kRegion2MaxTemperature + if97::kRegion5MaxTemperature);
    default: {
      const double T = if97::region2_temperature_ph(0.1, h);
      return std::isfinite(T) ? T : 700.0;
    }
  }
}

double start_pressure(int region, double rho, double T) noexcept {
  if (region == 1) return 10.0;
  return std::fmin(rho * if97::kGasConstant * T * 1e-3, if97::kMaxPressure);
}

void report_no_state_of(int region, double rho, double h) noexcept {
  report_error(ErrorCode::kOutOfRange,
               "rho = %s kg/m^3, h = %s kJ/kg is no state of region %d: its temperatures and "
               "pressures hold no such density and enthalpy together",
               number_text(rho).c_str(), number_text(h).c_str(), region);
}

void report_not_converged(double rho, double h, int max_iterations) noexcept {
  report_error(ErrorCode::kNotConverged,
               "the state at rho = %s kg/m^3, h = %s kJ/kg did not converge within "
               "MAXITERATION = %d steps",
               number_text(rho).c_str(), number_text(h).c_str(), max_iterations);
}

}  // namespace

std::optional<SolvedState> state_rho_h(Qualifier qualifier, double rho, double h) noexcept {
  const if97::IterationControl control = iteration_control();
  const int region = region_of(qualifier);
  const RegionBox box = box_of(region);
  const double v = 1.0 / rho;
  if97::State found{};
  double p = 0.0;
  bool inner_failed = false;
  const auto sample = [&](double T) noexcept {
    if (region == 3) {
      found = if97::region3_rho_T<Order::second>(rho, T);
    } else {
      const OnIsochore on = on_isochore(region, box, v, T, p > 0.0 ? p : start_pressure(region, rho, T),
                                        control);
      if (!on.state) {
        inner_failed = inner_failed || std::isnan(on.side.residual);
        return on.side;
      }
      found = *on.state;
      p = found.p;
    }
    const double slope = isochoric_slope(found);
    const bool settled = std::fabs((found.h - h) / slope) <= control.tolerance * T;
    return Sample{found.h - h, slope, matches(found.h, h, control) && settled};
  };
  const solvers::Root root = solvers::bracketed_newton(
      sample, box.T_low, box.T_high, start_temperature(region, h), control.max_iterations,
      [&](double residual) noexcept { return within_rounding<Quantity::h>(residual, h); });
  if (root.outcome == Outcome::converged) {
    if (!admits(equation_of_region(region), bar(found.p), celsius(found.T))) return std::nullopt;
    return one_phase(region, found);
  }
  if (root.outcome == Outcome::no_root && !inner_failed) {
    report_no_state_of(region, rho, h);
  } else {
    report_not_converged(rho, h, control.max_iterations);
  }
  return std::nullopt;
}

}  // namespace tulkvr6::water
