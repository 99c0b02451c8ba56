// Region 3: the basic Helmholtz equation in (rho, T), and (p, T) states found
// by Newton's method on p(rho, T) from the backward equation v(p, T).
#include <cmath>
#include <limits>

#include "if97/if97.h"
#include "if97/evaluation/power_series.h"
#include "if97/evaluation/property_formulas.h"
#include "if97/region3/region3_coefficients.h"
#include "if97/region3/region3_helmholtz.h"
#include "if97/backward/region3_v_pt.h"
#include "solvers/newton_pair.h"

namespace if97 {
namespace {

using region3_data::kLogCoefficient;
using region3_data::kReducingDensity;
using region3_data::kTerms;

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

// phi is n1 ln delta plus the series; the wanted members only. log_delta:
// ln delta, where the caller has it already.
template <Wanted W>
HelmholtzDerivatives with_logarithmic_term(double delta, double log_delta,
                                           const SeriesDerivatives& d) {
  HelmholtzDerivatives phi{};
  if constexpr (W.f) phi.f = kLogCoefficient * log_delta + d.f;
  if constexpr (W.x) phi.f_d = kLogCoefficient / delta + d.f_x;
  if constexpr (W.xx) phi.f_dd = -kLogCoefficient / (delta * delta) + d.f_xx;
  phi.f_t = d.f_y;
  phi.f_tt = d.f_yy;
  phi.f_dt = d.f_xy;
  return phi;
}
template <Wanted W>
HelmholtzDerivatives with_logarithmic_term(double delta, const SeriesDerivatives& d) {
  return with_logarithmic_term<W>(delta, W.f ? std::log(delta) : 0.0, d);
}

// A Newton step on p(rho) needs phi_delta and phi_deltadelta alone.
constexpr Wanted kNewtonStep{.x = true, .xx = true};

// At fixed T the series is one in delta alone: its runs in tau are summed
// once for the whole iteration.
template <Order O>
using SeriesAtTemperature = SeriesInX<kTerms, kNewtonStep | wanted_for(O)>;

template <Order O>
std::optional<State> iterate_density(double p, double T, double tau, double rho0,
                                     const SeriesAtTemperature<O>& series,
                                     const IterationControl& control) {
  const double allowed = control.absolute ? control.tolerance : control.tolerance * std::abs(p);
  // rho R T is in kPa; MPa are a thousandth.
  const double RT_MPa = kGasConstant * T * 1e-3;
  double rho = rho0;
  double previous_correction = std::numeric_limits<double>::infinity();
  for (int step = 0; std::isfinite(rho) && rho > 0.0; ++step) {
    const double delta = rho / kReducingDensity;
    const SeriesDerivatives d = series.template at<kNewtonStep>(delta);
    // delta phi_delta and delta^2 phi_deltadelta, the logarithm's share being +-n1.
    const double d_phi_d = kLogCoefficient + delta * d.f_x;
    const double dd_phi_dd = -kLogCoefficient + delta * delta * d.f_xx;
    const double residual = rho * RT_MPa * d_phi_d - p;
    const double dp_drho = RT_MPa * (2.0 * d_phi_d + dd_phi_dd);
    const double correction = residual / dp_drho;
    // Converged to the tolerance, or as far as round-off lets any tolerance
    // be met: a residual at the round-off of p, or a step that changes nothing.
    if (std::abs(residual) <= allowed || within_round_off(residual, p) ||
        (dp_drho > 0.0 && (within_round_off(correction, rho) ||
                           at_round_off_floor(correction, previous_correction, rho)))) {
      constexpr Wanted kState = wanted_for(O);
      const HelmholtzDerivatives phi =
          with_logarithmic_term<kState>(delta, series.template at<kState>(delta));
      return state_from_helmholtz<O>(rho, T, delta, tau, phi);
    }
    // A step on the mechanically unstable branch (dp/drho <= 0) would lead
    // away from the state; give up instead.
    if (step >= control.max_iterations || !(dp_drho > 0.0)) break;
    previous_correction = correction;
    const double next = rho - correction;
    rho = next > 0.0 ? next : 0.5 * rho;
  }
  return std::nullopt;
}

// Newton's method in (rho, T) on p and y = h (or s), from the reduced
// derivatives of phi, on the one two-unknown solver; the whole state is
// made once, at the end.
template <bool kByEntropy>
std::optional<State> iterate_pressure_and(double p, double y, double rho, double T,
                                          const IterationControl& control) {
  const double allowed_p = control.absolute ? control.tolerance : control.tolerance * std::abs(p);
  const double allowed_y = control.absolute ? control.tolerance : control.tolerance * std::abs(y);
  // The distance to the root that the stall guard watches: both residuals
  // relative to their targets.
  const double weight_p = 1.0 / (std::abs(p) + 1.0);
  const double weight_y = 1.0 / (std::abs(y) + 1.0);
  // Steps below the square root of the round-off that no longer shrink
  // only stir within the round-off of the residuals.
  double previous_d_rho = std::numeric_limits<double>::infinity();
  double previous_d_T = std::numeric_limits<double>::infinity();
  int steps = 0;
  SeriesDerivatives d{};  // the series at the last point
  double log_delta = 0.0;  // and ln delta there, where the entropy needs it
  const auto sample = [&](double rho_at, double T_at) noexcept {
    const double delta = rho_at / kReducingDensity;
    const double tau = region3_data::kReducingTemperature / T_at;
    d = evaluate_series<kTerms, kUpToSecondDerivatives>(delta, tau);
    // delta phi_delta, delta^2 phi_deltadelta (the logarithm's share +-n1),
    // delta tau phi_deltatau, tau phi_tau and tau^2 phi_tautau.
    const double a = kLogCoefficient + delta * d.f_x;
    const double b = -kLogCoefficient + delta * delta * d.f_xx;
    const double c = delta * tau * d.f_xy;
    const double e = tau * tau * d.f_yy;
    const double RT = kGasConstant * T_at;
    // rho R T is in kPa; MPa are a thousandth.
    const double residual_p = rho_at * RT * a * 1e-3 - p;
    const double p_rho = RT * (2.0 * a + b) * 1e-3;
    const double p_T = rho_at * kGasConstant * (a - c) * 1e-3;
    // A step on the mechanically unstable branch would lead away from a
    // state of the phase; give up instead.
    if (!(p_rho > 0.0)) return tulkvr6::solvers::no_pair_value();
    double residual_y, y_rho, y_T;
    if constexpr (kByEntropy) {
      log_delta = std::log(delta);
      residual_y = kGasConstant * (tau * d.f_y - kLogCoefficient * log_delta - d.f) - y;
      y_rho = -kGasConstant * (a - c) / rho_at;
      y_T = -kGasConstant * e / T_at;
    } else {
      residual_y = RT * (tau * d.f_y + a) - y;
      y_rho = RT * (a + b + c) / rho_at;
      y_T = kGasConstant * (a - c - e);
    }
    const double determinant = p_rho * y_T - p_T * y_rho;
    const double d_rho = (-residual_p * y_T + residual_y * p_T) / determinant;
    const double d_T = (-residual_y * p_rho + residual_p * y_rho) / determinant;
    // Converged to the tolerance, or as far as round-off lets any tolerance
    // be met (a step that changes neither variable is the solver's stop).
    const bool guarded = steps++ >= tulkvr6::solvers::kFreeSteps;
    const bool matched = (std::abs(residual_p) <= allowed_p && std::abs(residual_y) <= allowed_y) ||
                         (guarded && at_round_off_floor(d_rho, previous_d_rho, rho_at) &&
                          at_round_off_floor(d_T, previous_d_T, T_at));
    previous_d_rho = d_rho;
    previous_d_T = d_T;
    const double distance = std::abs(residual_p) * weight_p + std::abs(residual_y) * weight_y;
    return tulkvr6::solvers::PairSample{d_rho, d_T, matched, true, distance};
  };
  const tulkvr6::solvers::PairRoot root =
      tulkvr6::solvers::newton_pair(sample, rho, T, control.max_iterations);
  if (root.outcome != tulkvr6::solvers::Outcome::converged) return std::nullopt;
  const double delta = root.x / kReducingDensity;
  const double tau = region3_data::kReducingTemperature / root.y;
  if constexpr (!kByEntropy) log_delta = std::log(delta);
  const HelmholtzDerivatives phi =
      with_logarithmic_term<kUpToSecondDerivatives>(delta, log_delta, d);
  return state_from_helmholtz<Order::second>(root.x, root.y, delta, tau, phi);
}

}  // namespace

std::optional<State> region3_p_h(double p, double h, double rho0, double T0,
                                 const IterationControl& control) {
  return iterate_pressure_and<false>(p, h, rho0, T0, control);
}

std::optional<State> region3_p_s(double p, double s, double rho0, double T0,
                                 const IterationControl& control) {
  return iterate_pressure_and<true>(p, s, rho0, T0, control);
}

HelmholtzDerivatives region3_helmholtz(double delta, double tau) {
  return with_logarithmic_term<kUpToSecondDerivatives>(delta, evaluate_series<kTerms>(delta, tau));
}

Region3Point region3_point(double rho, double T, const HelmholtzDerivatives& phi) {
  const double delta = rho / kReducingDensity;
  const double RT = kGasConstant * T;
  // rho R T is in kPa; the Gibbs energy is f + p / rho with p in kPa.
  const double p_kPa = rho * RT * delta * phi.f_d;
  return Region3Point{
      p_kPa * 1e-3,
      RT * (2.0 * delta * phi.f_d + delta * delta * phi.f_dd) * 1e-3,
      RT * phi.f + p_kPa / rho,
  };
}

template <Order O>
State region3_rho_T(double rho, double T) {
  // The equation holds ln(delta): at rho <= 0 it has no value, and the
  // derivatives alone would still give plausible-looking numbers.
  if (!(rho > 0.0)) rho = std::numeric_limits<double>::quiet_NaN();
  constexpr Wanted kState = wanted_for(O);
  const double delta = rho / kReducingDensity;
  const double tau = region3_data::kReducingTemperature / T;
  const HelmholtzDerivatives phi =
      with_logarithmic_term<kState>(delta, evaluate_series<kTerms, kState>(delta, tau));
  return state_from_helmholtz<O>(rho, T, delta, tau, phi);
}

template <Order O>
std::optional<State> region3_p_T_from(double p, double T, double rho0,
                                      const IterationControl& control) {
  const double tau = region3_data::kReducingTemperature / T;
  return iterate_density<O>(p, T, tau, rho0, SeriesAtTemperature<O>(tau), control);
}

template <Order O>
std::optional<State> region3_p_T(double p, double T, const IterationControl& control) {
  const double tau = region3_data::kReducingTemperature / T;
  const SeriesAtTemperature<O> series(tau);
  const double backward_start = 1.0 / region3_specific_volume_backward(p, T);
  if (std::isfinite(backward_start)) {
    if (auto state = iterate_density<O>(p, T, tau, backward_start, series, control)) return state;
  }
  return iterate_density<O>(p, T, tau, outer_start_density(p, T), series, control);
}

template State region3_rho_T<Order::first>(double, double);
template State region3_rho_T<Order::second>(double, double);
template std::optional<State> region3_p_T_from<Order::first>(double, double, double,
                                                             const IterationControl&);
template std::optional<State> region3_p_T_from<Order::second>(double, double, double,
                                                              const IterationControl&);
template std::optional<State> region3_p_T<Order::first>(double, double, const IterationControl&);
template std::optional<State> region3_p_T<Order::second>(double, double, const IterationControl&);

}  // namespace if97
