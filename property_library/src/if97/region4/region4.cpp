// Region 4: the saturation line, from the triple point to the critical point.
#include "if97/if97.h"
#include "if97/region4/region3_saturation.h"
#include "if97/region4/saturation_line.h"

namespace if97 {

double saturation_pressure(double T) { return saturation_line::pressure(T); }

double saturation_temperature(double p) { return saturation_line::temperature(p); }

std::optional<SaturatedPair> saturated_states(double T, const IterationControl& control) {
  // Written so that NaN fails the comparison: no saturation above Tc.
  if (!(T <= kCriticalTemperature)) return std::nullopt;
  if (T <= kRegion13Temperature) {
    const double p = saturation_pressure(T);
    return SaturatedPair{region1(p, T), region2(p, T)};
  }
  return region3_saturated_states(T, control);
}

}  // namespace if97
