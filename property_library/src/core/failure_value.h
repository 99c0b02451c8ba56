// What an entry returns when it fails: NaN for a double, -1 for an integer.
#pragma once

#include <limits>
#include <type_traits>

namespace tulkvr6 {

template <typename Result>
constexpr Result failure_value() noexcept {
  if constexpr (std::is_same_v<Result, double>) {
    return std::numeric_limits<double>::quiet_NaN();
  } else {
    return -1;
  }
}

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace tulkvr6
