// Region 1: compressed liquid, 273.15 K <= T <= 623.15 K, p_s(T) <= p <= 100 MPa.
#include "if97/region1/region1_equation.h"

namespace if97 {

template <Order O>
State region1(double p, double T) {
  return region1_in_place<O>(p, T);
}

#define TULKVR6_INSTANTIATE(order) template State region1<Order::order>(double, double);
TULKVR6_IF97_GIBBS_ORDERS(TULKVR6_INSTANTIATE)
#undef TULKVR6_INSTANTIATE

}  // namespace if97
