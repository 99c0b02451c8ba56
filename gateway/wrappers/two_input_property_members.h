// Two-input property functions: two real matrices of equal dimensions,
// combined element by element into one real matrix.
#pragma once

#include "catalog/functions.h"
#include "gateway/wrappers/call_forms.h"

namespace tulkvr6 {

// The elements worth one more thread (parallel_grain in call_forms.h), as
// benchmarks/gateway/parallel_grain_benchmark.cpp measured them.
inline constexpr std::int64_t two_input_property_grain = 16384;

struct TwoInputProperty : CallForm<double(double, double), true> {
  static constexpr const char* label = "two-input property";
  static constexpr std::int64_t parallel_grain = two_input_property_grain;
};

}  // namespace tulkvr6

// The members: the catalog's rows (catalog/functions.csv) of this file's families.
#define TULKVR6_TWO_INPUT_PROPERTY_MEMBERS TULKVR6_CATALOG_TwoInputProperty
