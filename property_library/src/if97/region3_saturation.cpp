// Saturated liquid and vapour of region 3: the two densities at which the
// basic equation gives equal pressure and equal Gibbs energy, by Newton's
// method from the auxiliary saturated-density equations (or, next to the
// critical point, from the equation's own classical coexistence law).
#include "if97/region3_saturation.h"

#include <cmath>
#include <limits>

#include "if97/property_formulas.h"
#include "if97/region3_coefficients.h"
#include "if97/region3_helmholtz.h"
#include "if97/saturated_density_estimates.h"

namespace if97 {
namespace {

struct Phase {
  double rho;
  HelmholtzDerivatives phi;
  Region3Point point;
};

Phase evaluate_phase(double rho, double T, double tau) {
  const HelmholtzDerivatives phi =
      region3_helmholtz(rho / region3_data::kReducingDensity, tau);
  return Phase{rho, phi, region3_point(rho, T, phi)};
}

State state_of(const Phase& phase, double T, double tau) {
  return state_from_helmholtz<Order::second>(phase.rho, T, phase.rho / region3_data::kReducingDensity, tau,
                              phase.phi);
}

// Within 0.3 K of the critical point the auxiliary equations, made for the
// real fluid's non-classical critical exponent, spread the two densities too
// far; the basic equation of region 3 is analytic and its coexistence curve
// follows the classical law, here fitted to its own converged solutions:
// rho' - rho'' = 186.9 kg/m^3 * sqrt((Tc - T) / 1 K),
// (rho' + rho'') / 2 = rho_c - 4.1 kg/m^3 * (Tc - T) / 1 K.
constexpr double kClassicalRangeK = 0.3;
constexpr double kGapAmplitude = 186.9;
constexpr double kDiameterSlope = 4.1;

struct DensityPair {
  double liquid;
  double vapour;
};

DensityPair start_densities(double T) {
  const double below_critical = kCriticalTemperature - T;
  if (below_critical > kClassicalRangeK) {
    return DensityPair{saturated_liquid_density_estimate(T), saturated_vapour_density_estimate(T)};
  }
  const double half_gap = 0.5 * kGapAmplitude * std::sqrt(below_critical);
  const double diameter = kCriticalDensity - kDiameterSlope * below_critical;
  return DensityPair{diameter + half_gap, diameter - half_gap};
}

// Keeps an iterate on its own side of the critical density: a step across
// it would let both phases fall onto the same, trivial solution.
double stay_on_side(double next, double current, bool liquid) {
  const bool crossed = liquid ? !(next > kCriticalDensity) : !(next < kCriticalDensity);
  return crossed ? 0.5 * (current + kCriticalDensity) : next;
}

}  // namespace

std::optional<SaturatedPair> region3_saturated_states(double T, const IterationControl& control) {
  const double tau = kCriticalTemperature / T;
  if (T == kCriticalTemperature) {
    const State critical = region3_rho_T(kCriticalDensity, T);
    return SaturatedPair{critical, critical};
  }
  const DensityPair start = start_densities(T);
  Phase liquid = evaluate_phase(start.liquid, T, tau);
  Phase vapour = evaluate_phase(start.vapour, T, tau);
  // Pressure in MPa, Gibbs energy in kJ/kg; relative mode measures them
  // against the pressure and against R T.
  const double p_allowed = control.absolute ? control.tolerance : control.tolerance * liquid.point.p;
  const double g_allowed =
      control.absolute ? control.tolerance : control.tolerance * kGasConstant * T;
  // The steps before, of each density; none at the start.
  DensityPair previous{std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::infinity()};
  for (int step = 0;; ++step) {
    const double dp = liquid.point.p - vapour.point.p;
    const double dg = liquid.point.g - vapour.point.g;
    // Converged to the tolerance, or as far as the round-off of p and g
    // lets any tolerance be met.
    const bool p_met = std::abs(dp) <= p_allowed || within_round_off(dp, liquid.point.p);
    const bool g_met = std::abs(dg) <= g_allowed || within_round_off(dg, liquid.point.g);
    if (p_met && g_met) {
      return SaturatedPair{state_of(liquid, T, tau), state_of(vapour, T, tau)};
    }
    const double a = liquid.point.dp_drho;
    const double b = vapour.point.dp_drho;
    if (!(a > 0.0) || !(b > 0.0)) return std::nullopt;
    // Jacobian of (dp, dg) in (rho', rho''): dg/drho = (dp/drho) / rho at
    // constant T, with p in kPa to match kJ/kg.
    const double ga = 1e3 * a / liquid.rho;
    const double gb = 1e3 * b / vapour.rho;
    const double det = b * ga - a * gb;
    const double d_liquid = (gb * dp - b * dg) / det;
    const double d_vapour = (ga * dp - a * dg) / det;
    if (!std::isfinite(d_liquid) || !std::isfinite(d_vapour)) return std::nullopt;
    const bool liquid_settled = within_round_off(d_liquid, liquid.rho) ||
                                at_round_off_floor(d_liquid, previous.liquid, liquid.rho);
    const bool vapour_settled = within_round_off(d_vapour, vapour.rho) ||
                                at_round_off_floor(d_vapour, previous.vapour, vapour.rho);
    if (liquid_settled && vapour_settled) {
      return SaturatedPair{state_of(liquid, T, tau), state_of(vapour, T, tau)};
    }
    if (step >= control.max_iterations) return std::nullopt;
    previous = DensityPair{d_liquid, d_vapour};
    liquid = evaluate_phase(stay_on_side(liquid.rho + d_liquid, liquid.rho, true), T, tau);
    vapour = evaluate_phase(stay_on_side(vapour.rho + d_vapour, vapour.rho, false), T, tau);
  }
}

}  // namespace if97
