// The Gibbs equations of regions 2 and 5 share one shape: an ideal-gas part
// ln pi + sum n0 tau^J0 plus a residual series in pi and a shifted tau.
#pragma once

#include <cmath>

#include "if97/power_series.h"
#include "if97/property_formulas.h"

namespace if97 {

template <const auto& IdealTerms, const auto& ResidualTerms>
GibbsDerivatives ideal_plus_residual_gibbs(double pi, double tau, double residual_tau) {
  const SeriesDerivatives o = evaluate_series<IdealTerms>(pi, tau);
  const SeriesDerivatives r = evaluate_series<ResidualTerms>(pi, residual_tau);
  return GibbsDerivatives{
      std::log(pi) + o.f + r.f,  1.0 / pi + r.f_x, -1.0 / (pi * pi) + r.f_xx,
      o.f_y + r.f_y,             o.f_yy + r.f_yy,  r.f_xy,
  };
}

}  // namespace if97
