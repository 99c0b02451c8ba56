// Region 2: superheated vapour, and the metastable-vapour equation used for
// supercooled vapour below the saturation line (p <= 10 MPa).
#include "if97/region2/region2_equation.h"

namespace if97 {

template <Order O>
State region2(double p, double T) {
  return region2_in_place<O>(p, T);
}

template <Order O>
State region2_metastable(double p, double T) {
  using namespace region2_data;
  const double pi = p / kReducingPressure;
  const double tau = kReducingTemperature / T;
  const GibbsDerivatives gamma =
      ideal_plus_residual_gibbs<kMetastableIdealTerms, kMetastableResidualTerms, O>(
          pi, tau, tau - kTauShift);
  return state_from_gibbs<O>(p, T, kReducingPressure, tau, gamma);
}

#define TULKVR6_INSTANTIATE(order)                           \
  template State region2<Order::order>(double, double);  \
  template State region2_metastable<Order::order>(double, double);
TULKVR6_IF97_GIBBS_ORDERS(TULKVR6_INSTANTIATE)
#undef TULKVR6_INSTANTIATE

}  // namespace if97
