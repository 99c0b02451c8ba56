// Region 5: high-temperature steam, 1073.15 K < T <= 2273.15 K, p <= 50 MPa.
#include "if97/region5_equation.h"

namespace if97 {

template <Order O>
State region5(double p, double T) {
  return region5_in_place<O>(p, T);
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
