// Region 1: compressed liquid, 273.15 K <= T <= 623.15 K, p_s(T) <= p <= 100 MPa.
#include "if97/region1_equation.h"

namespace if97 {

template <Order O>
State region1(double p, double T) {
  return region1_in_place<O>(p, T);
}

template State region1<Order::first>(double, double);
template State region1<Order::first_and_cp>(double, double);
template State region1<Order::second>(double, double);
template State region1<Order::transport>(double, double);
template State region1<Order::enthalpy>(double, double);
template State region1<Order::heat_capacity>(double, double);
template State region1<Order::speed_of_sound>(double, double);
template State region1<Order::volume>(double, double);
template State region1<Order::enthalpy_and_cp>(double, double);

}  // namespace if97
