// The Gibbs equations of regions 2 and 5 share one shape: an ideal-gas part
// ln pi + sum n0 tau^J0 plus a residual series in pi and a shifted tau.
#pragma once

#include <cmath>

#include "if97/evaluation/inline_always.h"
#include "if97/evaluation/power_series.h"
#include "if97/evaluation/property_formulas.h"

namespace if97 {

// Always inline, as the series below are (inline_always.h).
template <const auto& IdealTerms, const auto& ResidualTerms, Order O>
TULKVR6_INLINE_ALWAYS inline GibbsDerivatives ideal_plus_residual_gibbs(double pi, double tau,
                                                                         double residual_tau) {
  constexpr Wanted kWanted = wanted_for(O);
  // The ideal-gas part depends on pi only through ln pi.
  constexpr Wanted kIdealWanted{kWanted.f, false, kWanted.y, false, kWanted.yy, false};
  // Order::volume needs none of it (gamma_pi of the ideal gas is 1 / pi).
  SeriesDerivatives o;
  if constexpr (kIdealWanted.f || kIdealWanted.y || kIdealWanted.yy) {
    o = evaluate_series<IdealTerms, kIdealWanted>(pi, tau);
  }
  const SeriesDerivatives r = evaluate_series<ResidualTerms, kWanted>(pi, residual_tau);
  const double per_pi = 1.0 / pi;
  GibbsDerivatives gamma{};
  // Only the orders that give g (and so s) pay for its logarithm.
  if constexpr (kWanted.f) gamma.g = std::log(pi) + o.f + r.f;
  gamma.g_pi = per_pi + r.f_x;
  if constexpr (kWanted.y) gamma.g_tau = o.f_y + r.f_y;
  if constexpr (kWanted.xx) gamma.g_pipi = -per_pi * per_pi + r.f_xx;
  if constexpr (kWanted.yy) gamma.g_tautau = o.f_yy + r.f_yy;
  if constexpr (kWanted.xy) gamma.g_pitau = r.f_xy;
  return gamma;
}

}  // namespace if97
