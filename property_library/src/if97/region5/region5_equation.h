// Region 5's basic equation, inline: region5.cpp makes region5<O> of it
// for the library, and the (p, t) entries build the state in their own
// frame where it is known to be physical (water/states.h), so that only the
// members they read are left.
#pragma once

#include "if97/evaluation/ideal_gas_gibbs.h"
#include "if97/if97.h"
#include "if97/evaluation/inline_always.h"
#include "if97/evaluation/property_formulas.h"
#include "if97/region5/region5_coefficients.h"

namespace if97 {

template <Order O>
TULKVR6_INLINE_ALWAYS inline State region5_in_place(double p, double T) {
  using namespace region5_data;
  const double pi = p / kReducingPressure;
  const double tau = kReducingTemperature / T;
  const GibbsDerivatives gamma =
      ideal_plus_residual_gibbs<kIdealTerms, kResidualTerms, O>(pi, tau, tau);
  return state_from_gibbs<O>(p, T, kReducingPressure, tau, gamma);
}

}  // namespace if97
