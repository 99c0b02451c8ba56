// Region 3: the basic Helmholtz equation in (rho, T), and (p, T) states found
// by Newton's method on p(rho, T) from the backward equation v(p, T).
#include <cmath>
#include <limits>

#include "if97/if97.h"
#include "if97/power_series.h"
#include "if97/property_formulas.h"
#include "if97/region3_coefficients.h"
#include "if97/region3_helmholtz.h"
#include "if97/region3_v_pt.h"

namespace if97 {
namespace {

// The fallback start when the backward equation gives none (NaN) or one
// from which the iteration fails. Newton's method on p(rho) converges from
// the outer side of each branch: from above on the liquid side, where p(rho)
// is convex, and from below on the vapour side, where it is concave and the
// ideal-gas density lies below the real one.
double outer_start_density(double p, double T) {
  constexpr double kDenseStart = 800.0;  // kg/m^3, above every region-3 liquid
  const bool liquid_like =
      T < kCriticalTemperature ? p >= saturation_pressure(T) : p >= kCriticalPressure;
  return liquid_like ? kDenseStart : 1e3 * p / (kGasConstant * T);
}

}  // namespace

HelmholtzDerivatives region3_helmholtz(double delta, double tau) {
  using namespace region3_data;
  const SeriesDerivatives d = evaluate_series<kTerms>(delta, tau);
  return HelmholtzDerivatives{
      kLogCoefficient * std::log(delta) + d.f,
      kLogCoefficient / delta + d.f_x,
      -kLogCoefficient / (delta * delta) + d.f_xx,
      d.f_y,
      d.f_yy,
      d.f_xy,
  };
}

Region3Point region3_point(double rho, double T, const HelmholtzDerivatives& phi) {
  const double delta = rho / region3_data::kReducingDensity;
  const double RT = kGasConstant * T;
  // rho R T is in kPa; the Gibbs energy is f + p / rho with p in kPa.
  const double p_kPa = rho * RT * delta * phi.f_d;
  return Region3Point{
      p_kPa * 1e-3,
      RT * (2.0 * delta * phi.f_d + delta * delta * phi.f_dd) * 1e-3,
      RT * phi.f + p_kPa / rho,
  };
}

State region3_rho_T(double rho, double T) {
  using namespace region3_data;
  // The equation holds ln(delta): at rho <= 0 it has no value, and the
  // derivatives alone would still give plausible-looking numbers.
  if (!(rho > 0.0)) rho = std::numeric_limits<double>::quiet_NaN();
  const double delta = rho / kReducingDensity;
  const double tau = kReducingTemperature / T;
  return state_from_helmholtz(rho, T, delta, tau, region3_helmholtz(delta, tau));
}

std::optional<State> region3_p_T_from(double p, double T, double rho0,
                                      const IterationControl& control) {
  using namespace region3_data;
  const double tau = kReducingTemperature / T;
  const double allowed = control.absolute ? control.tolerance : control.tolerance * std::abs(p);
  double rho = rho0;
  for (int step = 0; std::isfinite(rho) && rho > 0.0; ++step) {
    const double delta = rho / kReducingDensity;
    const HelmholtzDerivatives phi = region3_helmholtz(delta, tau);
    const Region3Point point = region3_point(rho, T, phi);
    const double residual = point.p - p;
    if (std::abs(residual) <= allowed) return state_from_helmholtz(rho, T, delta, tau, phi);
    // A step on the mechanically unstable branch (dp/drho <= 0) would lead
    // away from the state; give up instead.
    if (step >= control.max_iterations || !(point.dp_drho > 0.0)) break;
    const double next = rho - residual / point.dp_drho;
    rho = next > 0.0 ? next : 0.5 * rho;
  }
  return std::nullopt;
}

std::optional<State> region3_p_T(double p, double T, const IterationControl& control) {
  const double backward_start = 1.0 / region3_specific_volume_backward(p, T);
  if (std::isfinite(backward_start)) {
    if (auto state = region3_p_T_from(p, T, backward_start, control)) return state;
  }
  return region3_p_T_from(p, T, outer_start_density(p, T), control);
}

}  // namespace if97
