// Saturated liquid and vapour of region 3. IF97 defines the saturation line
// by its saturation-pressure equation, and takes the saturated densities of
// region 3 from the basic equation at that pressure: the liquid-side and the
// vapour-side root of p(rho, T) = p_s(T). So p_s, T_s and every saturated
// property describe one line.
//
// Below Tc the isotherm of the basic equation has a loop: p rises with rho on
// the vapour branch up to its spinodal, falls between the spinodals, and
// rises again on the liquid branch. The critical density lies between the
// two spinodals at every T up to Tc, and p(rho_c, T) is below p_s(T): it
// bounds the liquid branch from below, and no vapour root lies above it.
#include "if97/region4/region3_saturation.h"

#include <cmath>
#include <limits>

#include "if97/evaluation/property_formulas.h"
#include "if97/region3/region3_coefficients.h"
#include "if97/region3/region3_helmholtz.h"
#include "if97/region4/saturated_density_estimates.h"
#include "solvers/bracketed_newton.h"

namespace if97 {
namespace {

// Above every saturated liquid (575 kg/m^3 at 623.15 K), on the liquid branch.
constexpr double kDenseLiquid = 800.0;  // kg/m^3

// The isotherm at one density.
struct Point {
  double rho;
  HelmholtzDerivatives phi;
  Region3Point at;
};

class Isotherm {
 public:
  explicit Isotherm(double T) : T_(T), tau_(region3_data::kReducingTemperature / T) {}

  Point at(double rho) const {
    const HelmholtzDerivatives phi = region3_helmholtz(rho / region3_data::kReducingDensity, tau_);
    return Point{rho, phi, region3_point(rho, T_, phi)};
  }

  State state(const Point& point) const {
    return state_from_helmholtz<Order::second>(point.rho, T_,
                                               point.rho / region3_data::kReducingDensity, tau_,
                                               point.phi);
  }

  double temperature() const { return T_; }

 private:
  double T_;
  double tau_;
};

// Within 0.3 K of the critical point the auxiliary equations, made for the
// real fluid's non-classical critical exponent, spread the two densities too
// far; the basic equation of region 3 is analytic and its coexistence curve
// follows the classical law, here fitted to its own solutions:
// rho' - rho'' = 186.9 kg/m^3 * sqrt((Tc - T) / 1 K),
// (rho' + rho'') / 2 = rho_c - 4.1 kg/m^3 * (Tc - T) / 1 K.
// These are start values only; the brackets below make the roots certain.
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

// Densities on one rising branch of the isotherm where p(rho) is known to be
// below and above the pressure sought; the root lies between them.
struct Bracket {
  double below;
  double above;
};

double allowed_residual(double p, const IterationControl& control) {
  return control.absolute ? control.tolerance : control.tolerance * p;
}

// A Newton step of at most 1e-8 of the density leaves, once taken, a
// residual at rounding (the error squares); a step of a few units in the
// last place is rounding itself (kRoundOffStep of if97.h, the round-off
// stop of every iteration).
constexpr double kSettledStep = 1e-8;

// Whether the iteration ends at Newton's step from rho: p is met to the
// control's tolerance and the step has settled, or the step no longer
// changes the density.
bool settled(double residual, double allowed, double newton, double rho) {
  const double step = std::abs(newton - rho);
  return (std::abs(residual) <= allowed && step <= kSettledStep * rho) ||
         step <= kRoundOffStep * rho;
}

// The last step, kept unless it makes the residual worse.
Point last_step(const Point& x, double newton, double p, const Isotherm& isotherm) {
  const Point y = isotherm.at(newton);
  return std::abs(y.at.p - p) <= std::abs(x.at.p - p) ? y : x;
}

// p(rho, T) = p inside a bracket on one rising branch, by the bracketed
// Newton solver from the point x (evaluated already, inside the bracket or
// at its end): a step from a point where p falls with rho is bisection.
// Ends when p is met to the control's tolerance and the step has settled,
// then with that step, or when the step or the bracket reaches round-off;
// empty when p is not met to the tolerance within the control's steps.
std::optional<Point> root_in(Bracket bracket, const Point& x, double p, const Isotherm& isotherm,
                             const IterationControl& control) {
  const double allowed = allowed_residual(p, control);
  Point last = x;
  const auto sample = [&](double rho) -> tulkvr6::solvers::Sample {
    if (rho != last.rho) last = rho == x.rho ? x : isotherm.at(rho);
    const double residual = last.at.p - p;
    const double slope =
        last.at.dp_drho > 0.0 ? last.at.dp_drho : std::numeric_limits<double>::quiet_NaN();
    const bool settled =
        std::abs(residual) <= allowed && std::abs(residual / slope) <= kSettledStep * rho;
    return {residual, slope, settled};
  };
  // From an end, Newton's first step (inside the bracket, where p rises) is
  // where the solver starts.
  double start = x.rho;
  if (!(start > bracket.below && start < bracket.above) && x.at.dp_drho > 0.0) {
    start = x.rho - (x.at.p - p) / x.at.dp_drho;
  }
  // The bracket holds a root by its construction: once it closes to
  // round-off, the point is the root as closely as doubles hold it.
  const tulkvr6::solvers::Root root = tulkvr6::solvers::bracketed_newton(
      sample, bracket.below, bracket.above, start, control.max_iterations,
      [](double) noexcept { return true; });
  switch (root.outcome) {
    case tulkvr6::solvers::Outcome::converged: {
      const Point at = root.x == last.rho ? last : isotherm.at(root.x);
      if (!(at.at.dp_drho > 0.0)) return at;
      return last_step(at, at.rho - (at.at.p - p) / at.at.dp_drho, p, isotherm);
    }
    case tulkvr6::solvers::Outcome::not_converged:
      if (std::abs(last.at.p - p) <= allowed) return last;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// The vapour spinodal, where p is highest on the vapour branch, by bisection
// on the sign of dp/drho between a point of the branch and one beyond it.
// The pressure near a maximum changes with the square of the density's
// error: a density bracket of 1e-9 (relative) leaves p exact to rounding.
constexpr double kSpinodalDensityTolerance = 1e-9;

std::optional<Point> vapour_spinodal(Point rising, double falling, const Isotherm& isotherm,
                                     const IterationControl& control) {
  for (int step = 0; step < control.max_iterations; ++step) {
    if (falling - rising.rho <= kSpinodalDensityTolerance * rising.rho) return rising;
    const Point middle = isotherm.at(0.5 * (rising.rho + falling));
    if (middle.at.dp_drho > 0.0) {
      rising = middle;
    } else {
      falling = middle.rho;
    }
  }
  return std::nullopt;
}

// The vapour branch: p rises with rho from 0 (where p = 0) up to the
// spinodal, and is concave, so that Newton's steps from below climb towards
// the root without passing it. A step that leaves the branch (p falling, or
// beyond the critical density) passes the spinodal: then the spinodal
// decides whether the branch reaches p at all.
struct VapourSide {
  Point point;
  bool reaches_p;  // false: point is the spinodal, whose pressure is below p
};

std::optional<VapourSide> vapour_side(double p, double start, const Isotherm& isotherm,
                                      const IterationControl& control) {
  const double allowed = allowed_residual(p, control);
  // Below the root: the real gas is denser than the ideal one at this p.
  const double ideal_gas = 1e3 * p / (kGasConstant * isotherm.temperature());
  Point x = isotherm.at(start > 0.0 && start < kCriticalDensity ? start : ideal_gas);
  if (!(x.at.dp_drho > 0.0)) x = isotherm.at(ideal_gas);
  double below = 0.0;
  for (int step = 0;; ++step) {
    const double residual = x.at.p - p;
    // Above the root (a start from above): the bracket is complete.
    if (residual > 0.0) {
      const auto root = root_in(Bracket{below, x.rho}, x, p, isotherm, control);
      if (!root) return std::nullopt;
      return VapourSide{*root, true};
    }
    const double newton = x.rho - residual / x.at.dp_drho;
    // From below, a step that stays on the branch stays below the root.
    if (newton < kCriticalDensity && settled(residual, allowed, newton, x.rho)) {
      return VapourSide{last_step(x, newton, p, isotherm), true};
    }
    if (step >= control.max_iterations) {
      if (std::abs(residual) <= allowed) return VapourSide{x, true};
      return std::nullopt;
    }
    below = x.rho;
    const Point y = isotherm.at(std::fmin(newton, kCriticalDensity));
    if (!(y.at.dp_drho > 0.0)) {
      const auto spinodal = vapour_spinodal(x, y.rho, isotherm, control);
      if (!spinodal) return std::nullopt;
      if (spinodal->at.p < p) return VapourSide{*spinodal, false};
      const auto root = root_in(Bracket{below, spinodal->rho}, *spinodal, p, isotherm, control);
      if (!root) return std::nullopt;
      return VapourSide{*root, true};
    }
    x = y;
  }
}

// The liquid branch lies between the critical density (p below p_s) and a
// dense liquid (p far above it).
std::optional<Point> liquid_root(double p, double start, const Isotherm& isotherm,
                                 const IterationControl& control) {
  const bool usable = start > kCriticalDensity && start < kDenseLiquid;
  const Point x = isotherm.at(usable ? start : 0.5 * (kCriticalDensity + kDenseLiquid));
  return root_in(Bracket{kCriticalDensity, kDenseLiquid}, x, p, isotherm, control);
}

}  // namespace

std::optional<SaturatedPair> region3_saturated_states(double T, const IterationControl& control) {
  const Isotherm isotherm(T);
  if (T == kCriticalTemperature) {
    const State critical = isotherm.state(isotherm.at(kCriticalDensity));
    return SaturatedPair{critical, critical};
  }
  const double p_s = saturation_pressure(T);
  const DensityPair start = start_densities(T);
  const auto vapour = vapour_side(p_s, start.vapour, isotherm, control);
  if (!vapour) return std::nullopt;
  // Within about 4e-5 K of Tc the saturation-pressure equation passes above
  // the vapour spinodal of the basic equation (their critical pressures
  // differ by 4e-10 MPa): the vapour is the spinodal there, and the liquid
  // takes its pressure, so that the two densities close in on rho_c.
  const double p = vapour->reaches_p ? p_s : vapour->point.at.p;
  const auto liquid = liquid_root(p, start.liquid, isotherm, control);
  if (!liquid) return std::nullopt;
  return SaturatedPair{isotherm.state(*liquid), isotherm.state(vapour->point)};
}

}  // namespace if97
