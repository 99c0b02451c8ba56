// Which IF97 region a (p, T) state belongs to.
#include "if97/if97.h"

namespace if97 {

int region_p_T(double p, double T) {
  // Written so that NaN fails every comparison and lands outside.
  if (!(p > 0.0) || !(T >= kMinTemperature) || !(T <= kRegion5MaxTemperature)) return 0;
  if (T > kRegion2MaxTemperature) return p <= kRegion5MaxPressure ? 5 : 0;
  if (!(p <= kMaxPressure)) return 0;
  if (T <= kRegion13Temperature) return p >= saturation_pressure(T) ? 1 : 2;
  if (T <= kB23MaxTemperature) return p <= b23_pressure(T) ? 2 : 3;
  return 2;
}

int region2_subregion(double p, double T) {
  if (p <= kRegion2aMaxPressure) return 1;
  return p <= b2bc_pressure(region2<Order::first>(p, T).h) ? 2 : 3;
}

}  // namespace if97
