#include "integer_input.h"

#include <cmath>
#include <limits>

namespace tulkvr6::bridge {

namespace {
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
}  // namespace

std::optional<std::int32_t> exact_int32(double value) {
  // The comparisons are false for NaN, which is refused with the rest.
  if (!(value >= static_cast<double>(kMin) && value <= static_cast<double>(kMax))) return std::nullopt;
  if (std::trunc(value) != value) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> exact_int32(std::int64_t value) {
  if (value < kMin || value > kMax) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> exact_int32(std::uint64_t value) {
  if (value > static_cast<std::uint64_t>(kMax)) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace tulkvr6::bridge
