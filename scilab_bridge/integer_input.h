// Conversion of Scilab numbers to the gateway's 32-bit integers. Only values
// that convert exactly are accepted: converting NaN, a fraction or a value
// outside the 32-bit range would otherwise be undefined or silently lossy.
// Inline, so that a matrix is converted in a loop without calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace tulkvr6::bridge {

namespace integer_limits {
inline constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
}  // namespace integer_limits

// `value` as a 32-bit integer in `target`; false when it has no exact
// conversion (`target` then means nothing). Nothing depends on a branch, so
// that a loop over a matrix vectorises.
inline bool convert_exact(double value, std::int32_t& target) {
  using namespace integer_limits;
  // The comparisons are false for NaN, which is refused with the rest.
  const bool in_range = value >= static_cast<double>(kMin) && value <= static_cast<double>(kMax);
  // Only a value in range is cast, where the cast is defined.
  target = static_cast<std::int32_t>(in_range ? value : 0.0);
  // A fraction does not survive the cast and back.
  return in_range && static_cast<double>(target) == value;
}

inline bool convert_exact(std::int64_t value, std::int32_t& target) {
  using namespace integer_limits;
  const bool in_range = value >= kMin && value <= kMax;
  target = in_range ? static_cast<std::int32_t>(value) : 0;
  return in_range;
}

inline bool convert_exact(std::uint64_t value, std::int32_t& target) {
  using namespace integer_limits;
  const bool in_range = value <= static_cast<std::uint64_t>(kMax);
  target = in_range ? static_cast<std::int32_t>(value) : 0;
  return in_range;
}

// Converts `count` elements of any Scilab number type; false when one of
// them has no exact conversion (what `target` then holds is not to be used).
template <typename T>
bool convert_integers(const T* source, std::size_t count, std::int32_t* target) {
  bool exact = true;
  for (std::size_t k = 0; k < count; ++k) {
    if constexpr (std::is_floating_point_v<T>) {
      exact &= convert_exact(static_cast<double>(source[k]), target[k]);
    } else if constexpr (std::is_signed_v<T>) {
      exact &= convert_exact(static_cast<std::int64_t>(source[k]), target[k]);
    } else {
      exact &= convert_exact(static_cast<std::uint64_t>(source[k]), target[k]);
    }
  }
  return exact;
}

}  // namespace tulkvr6::bridge
