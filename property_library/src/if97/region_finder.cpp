// Which IF97 region a (p, T) state belongs to (region_finder.h), out of
// line, and the bracket table of the saturation line that it reads.
#include "if97/region_finder.h"

namespace if97 {

namespace region_finder_detail {

SaturationBracket::SaturationBracket() {
  double at_start = saturation_pressure(kFirst);
  for (std::size_t k = 0; k < kSteps; ++k) {
    const double at_end = saturation_pressure(kFirst + static_cast<double>(k + 1) / kStepsPerKelvin);
    bounds_[k] = Bounds{at_start * (1.0 - kMargin), at_end * (1.0 + kMargin)};
    at_start = at_end;
  }
}

// Before any other static initialiser of the library runs, so that none can
// reach the finder while the table is empty (which would place every state
// on the liquid side).
__attribute__((init_priority(101))) const SaturationBracket kSaturationBracket;

}  // namespace region_finder_detail

int region_p_T(double p, double T) { return find_region_p_T(p, T); }

int region2_subregion(double p, double T) {
  if (p <= kRegion2aMaxPressure) return 1;
  return p <= b2bc_pressure(region2<Order::first>(p, T).h) ? 2 : 3;
}

}  // namespace if97
