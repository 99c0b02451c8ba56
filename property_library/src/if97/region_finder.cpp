// Which IF97 region a (p, T) state belongs to, by the limits of the range
// table, so that the range checks of the entries cannot differ from it.
#include "if97/if97.h"
#include "ranges/range_table.h"

namespace if97 {
namespace {

using validity::contains;
using validity::range;
using validity::Scope;
using validity::Variable;

constexpr const validity::Range& kAllTemperatures = range(Scope::if97, Variable::temperature);
constexpr const validity::Range& kAllPressures = range(Scope::if97, Variable::pressure);
constexpr const validity::Range& kRegion1Temperatures = range(Scope::region1, Variable::temperature);
constexpr const validity::Range& kRegion3Temperatures = range(Scope::region3, Variable::temperature);
constexpr const validity::Range& kRegion5Temperatures = range(Scope::region5, Variable::temperature);
constexpr const validity::Range& kRegion5Pressures = range(Scope::region5, Variable::pressure);

}  // namespace

int region_p_T(double p, double T) {
  // Written so that NaN fails every comparison and lands outside.
  if (!(p > 0.0) || !contains(kAllTemperatures, T)) return 0;
  if (T > kRegion5Temperatures.low) return contains(kRegion5Pressures, p) ? 5 : 0;
  if (!contains(kAllPressures, p)) return 0;
  if (T <= kRegion1Temperatures.high) return p >= saturation_pressure(T) ? 1 : 2;
  if (T <= kRegion3Temperatures.high) return p <= b23_pressure(T) ? 2 : 3;
  return 2;
}

int region2_subregion(double p, double T) {
  if (p <= kRegion2aMaxPressure) return 1;
  return p <= b2bc_pressure(region2<Order::first>(p, T).h) ? 2 : 3;
}

}  // namespace if97
