// Gas properties by gas specification text: input 1 is a string matrix whose
// texts reach the entry unchanged, by address.
#pragma once

#include "catalog/functions.h"
#include "gateway/wrappers/call_forms.h"

namespace tulkvr6 {

// The elements worth one more thread (parallel_grain in call_forms.h), as
// benchmarks/gateway/parallel_grain_benchmark.cpp measured them.
inline constexpr std::int64_t gas_by_specification_grain = 16384;

struct GasByTextAndOneReal : CallForm<double(const char*, double), true> {
  static constexpr const char* label = "gas property by specification text";
  static constexpr std::int64_t parallel_grain = gas_by_specification_grain;
};

struct GasByTextAndTwoReals : CallForm<double(const char*, double, double), true> {
  static constexpr const char* label = "gas property by specification text";
  static constexpr std::int64_t parallel_grain = gas_by_specification_grain;
};

struct GasByText : CallForm<double(const char*), true> {
  static constexpr const char* label = "gas property by specification text";
  static constexpr std::int64_t parallel_grain = gas_by_specification_grain;
};

struct GasByTwoTexts : CallForm<double(const char*, const char*), true> {
  static constexpr const char* label = "gas property by specification text";
  static constexpr std::int64_t parallel_grain = gas_by_specification_grain;
};

}  // namespace tulkvr6

// The members: the catalog's rows (catalog/functions.csv) of this file's families.
#define TULKVR6_GAS_BY_SPECIFICATION_MEMBERS \
  TULKVR6_CATALOG_GasByTextAndOneReal \
  TULKVR6_CATALOG_GasByTextAndTwoReals \
  TULKVR6_CATALOG_GasByText \
  TULKVR6_CATALOG_GasByTwoTexts
