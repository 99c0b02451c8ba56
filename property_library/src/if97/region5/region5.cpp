// Region 5: high-temperature steam, 1073.15 K < T <= 2273.15 K, p <= 50 MPa.
#include "if97/region5/region5_equation.h"

namespace if97 {

template <Order O>
State region5(double p, double T) {
  return region5_in_place<O>(p, T);
}

#define TULKVR6_INSTANTIATE(order) template State region5<Order::order>(double, double);
TULKVR6_IF97_GIBBS_ORDERS(TULKVR6_INSTANTIATE)
#undef TULKVR6_INSTANTIATE

}  // namespace if97
