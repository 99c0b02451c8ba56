// Region 1: compressed liquid, 273.15 K <= T <= 623.15 K, p_s(T) <= p <= 100 MPa.
#include "if97/if97.h"
#include "if97/power_series.h"
#include "if97/property_formulas.h"
#include "if97/region1_coefficients.h"

namespace if97 {

template <Order O>
State region1(double p, double T) {
  using namespace region1_data;
  const double pi = p / kReducingPressure;
  const double tau = kReducingTemperature / T;
  // The series runs in (7.1 - pi, tau - 1.222): d/dpi is minus d/dx.
  const SeriesDerivatives d =
      evaluate_series<kTerms, wanted_for(O)>(kPiShift - pi, tau - kTauShift);
  const GibbsDerivatives gamma{d.f, -d.f_x, d.f_xx, d.f_y, d.f_yy, -d.f_xy};
  return state_from_gibbs<O>(p, T, kReducingPressure, tau, gamma);
}

template State region1<Order::first>(double, double);
template State region1<Order::first_and_cp>(double, double);
template State region1<Order::second>(double, double);
template State region1<Order::transport>(double, double);
template State region1<Order::enthalpy>(double, double);
template State region1<Order::heat_capacity>(double, double);
template State region1<Order::speed_of_sound>(double, double);
template State region1<Order::volume>(double, double);

}  // namespace if97
