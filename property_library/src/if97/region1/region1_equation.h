// Region 1's basic equation, inline: region1.cpp makes region1<O> of it
// for the library, and the (p, t) entries build the state in their own
// frame where it is known to be physical (water/states.h), so that only the
// members they read are left.
#pragma once

#include "if97/if97.h"
#include "if97/evaluation/inline_always.h"
#include "if97/evaluation/power_series.h"
#include "if97/evaluation/property_formulas.h"
#include "if97/region1/region1_coefficients.h"

namespace if97 {

template <Order O>
TULKVR6_INLINE_ALWAYS inline State region1_in_place(double p, double T) {
  using namespace region1_data;
  const double pi = p / kReducingPressure;
  const double tau = kReducingTemperature / T;
  // The series runs in (7.1 - pi, tau - 1.222): d/dpi is minus d/dx.
  const SeriesDerivatives d =
      evaluate_series<kTerms, wanted_for(O)>(kPiShift - pi, tau - kTauShift);
  const GibbsDerivatives gamma{d.f, -d.f_x, d.f_xx, d.f_y, d.f_yy, -d.f_xy};
  return state_from_gibbs<O>(p, T, kReducingPressure, tau, gamma);
}

}  // namespace if97
