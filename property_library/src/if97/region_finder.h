// The region finder inline, for the (p, t) entries, which pass here on every
// call: if97::region_p_T (if97.h) is this same function out of line.
#pragma once

#include <array>
#include <cstddef>

#include "if97/if97.h"
#include "if97/limits.h"

namespace if97 {

namespace region_finder_detail {

// Regions 1 and 2 below 623.15 K are parted by p >= p_s(T), and p_s takes
// two square roots and a division, more than a cheap (p, T) entry costs
// beyond its equation. p_s rises with T, so the values at the ends of a
// step of T bracket it within the step: a state whose p lies outside the
// bracket is decided by two loads and compares, and only one inside it (a
// band of about 2 % of p_s, 0.6 % at the upper end) needs the equation.
// The decision is the equation's in every case: each bound is moved off
// the line by kMargin, relative, far more than the rounding of p_s
// (about 1e-15) and than its change over the rounding of T and of the step
// ends (below 1e-14).
class SaturationBracket {
 public:
  // The region, or 0 where the bracket does not decide.
  int region(double p, double T) const {
    const double steps = (T - kFirst) * kStepsPerKelvin;
    if (!(steps >= 0.0 && steps < kSteps)) return 0;
    const Bounds& bounds = bounds_[static_cast<std::size_t>(steps)];
    if (p > bounds.above) return 1;
    if (p < bounds.below) return 2;
    return 0;
  }

  SaturationBracket();

 private:
  static constexpr double kFirst = kMinTemperature;
  static constexpr double kStepsPerKelvin = 4.0;  // a power of two: exact products
  static constexpr std::size_t kSteps = 1400;     // (623.15 K - 273.15 K) * 4
  static constexpr double kMargin = 1e-11;
  static_assert((kRegion13Temperature - kFirst) * kStepsPerKelvin <= kSteps + 1e-9);

  // p below `below`: below p_s within the step; above `above`: above it.
  struct Bounds {
    double below, above;
  };
  std::array<Bounds, kSteps> bounds_{};
};

// Built once when the library is loaded (region_finder.cpp), read-only
// afterwards.
extern const SaturationBracket kSaturationBracket;

inline int region_below_623K(double p, double T) {
  const int bracketed = kSaturationBracket.region(p, T);
  if (bracketed != 0) return bracketed;
  return p >= saturation_pressure(T) ? 1 : 2;
}

}  // namespace region_finder_detail

// The IF97 region of (p, T), by the regions' limits as the range table
// states them (its rows are made of these same constants) and with the same
// comparison, so that the range checks of the entries cannot differ from
// it; as region_p_T.
inline int find_region_p_T(double p, double T) {
  using validity::contains;
  // Written so that NaN fails every comparison and lands outside.
  if (!(p > 0.0) || !contains(kMinTemperature, kRegion5MaxTemperature, T)) return 0;
  if (T > kRegion2MaxTemperature) return contains(0.0, kRegion5MaxPressure, p) ? 5 : 0;
  if (!contains(0.0, kMaxPressure, p)) return 0;
  if (T <= kRegion13Temperature) return region_finder_detail::region_below_623K(p, T);
  if (T <= kB23MaxTemperature) return p <= b23_pressure(T) ? 2 : 3;
  return 2;
}

}  // namespace if97
