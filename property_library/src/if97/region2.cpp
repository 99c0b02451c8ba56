// Region 2: superheated vapour, and the metastable-vapour equation used for
// supercooled vapour below the saturation line (p <= 10 MPa).
#include "if97/region2_equation.h"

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

template State region2<Order::first>(double, double);
template State region2<Order::first_and_cp>(double, double);
template State region2<Order::second>(double, double);
template State region2<Order::transport>(double, double);
template State region2<Order::enthalpy>(double, double);
template State region2<Order::heat_capacity>(double, double);
template State region2<Order::speed_of_sound>(double, double);
template State region2<Order::volume>(double, double);
template State region2<Order::enthalpy_and_cp>(double, double);
template State region2_metastable<Order::first>(double, double);
template State region2_metastable<Order::second>(double, double);
template State region2_metastable<Order::transport>(double, double);
template State region2_metastable<Order::enthalpy>(double, double);
template State region2_metastable<Order::heat_capacity>(double, double);
template State region2_metastable<Order::speed_of_sound>(double, double);
template State region2_metastable<Order::volume>(double, double);

}  // namespace if97
