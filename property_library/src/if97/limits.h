// How a value compares with a limit of a range of validity: every reader of
// a limit (the region finder here, the range checks and their texts above)
// compares with these functions, so that no state passes one and fails
// another.
#pragma once

namespace validity {

// Limits are printed (in releases, help pages and error texts) to ten
// significant digits; a value given as printed lies within this relative
// allowance of the limit, and counts as on it.
inline constexpr double kPrintedLimitAllowance = 1e-9;

// The two halves of contains(): at or above low, at or below high, each with
// the allowance. NaN is neither.
constexpr double limit_magnitude(double x) noexcept { return x < 0.0 ? -x : x; }
constexpr bool not_below_low(double low, double value) noexcept {
  return value >= low - kPrintedLimitAllowance * limit_magnitude(low);
}
constexpr bool not_above_high(double high, double value) noexcept {
  return value <= high + kPrintedLimitAllowance * limit_magnitude(high);
}
// Within low .. high, both included, with the allowance. NaN is never within.
constexpr bool contains(double low, double high, double value) noexcept {
  return not_below_low(low, value) && not_above_high(high, value);
}

}  // namespace validity
