// Region 5: high-temperature steam, 1073.15 K < T <= 2273.15 K, p <= 50 MPa.
#include "if97/ideal_gas_gibbs.h"
#include "if97/if97.h"
#include "if97/property_formulas.h"
#include "if97/region5_coefficients.h"

namespace if97 {

template <Order O>
State region5(double p, double T) {
  using namespace region5_data;
  const double pi = p / kReducingPressure;
  const double tau = kReducingTemperature / T;
  const GibbsDerivatives gamma =
      ideal_plus_residual_gibbs<kIdealTerms, kResidualTerms, O>(pi, tau, tau);
  return state_from_gibbs<O>(p, T, kReducingPressure, tau, gamma);
}

template State region5<Order::first>(double, double);
template State region5<Order::first_and_cp>(double, double);
template State region5<Order::second>(double, double);
template State region5<Order::transport>(double, double);
template State region5<Order::enthalpy>(double, double);
template State region5<Order::heat_capacity>(double, double);
template State region5<Order::speed_of_sound>(double, double);
template State region5<Order::volume>(double, double);

}  // namespace if97
