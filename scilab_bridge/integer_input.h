// Conversion of Scilab numbers to the gateway's 32-bit integers. Only values
// that convert exactly are accepted: converting NaN, a fraction or a value
// outside the 32-bit range would otherwise be undefined or silently lossy.
#pragma once

#include <cstdint>
#include <optional>

namespace tulkvr6::bridge {

std::optional<std::int32_t> exact_int32(double value);
std::optional<std::int32_t> exact_int32(std::int64_t value);
std::optional<std::int32_t> exact_int32(std::uint64_t value);

}  // namespace tulkvr6::bridge
