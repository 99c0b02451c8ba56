// One-input property functions: one real matrix turned element by element
// into one real matrix of the same dimensions.
#pragma once

#include "catalog/functions.h"
#include "gateway/wrappers/call_forms.h"

namespace tulkvr6 {

// The elements worth one more thread (parallel_grain in call_forms.h), as
// benchmarks/gateway/parallel_grain_benchmark.cpp measured them.
inline constexpr std::int64_t one_input_property_grain = 32768;

struct OneInputProperty : CallForm<double(double), true> {
  static constexpr const char* label = "one-input property";
  static constexpr std::int64_t parallel_grain = one_input_property_grain;
};

}  // namespace tulkvr6

// The members: the catalog's rows (catalog/functions.csv) of this file's families.
#define TULKVR6_ONE_INPUT_PROPERTY_MEMBERS TULKVR6_CATALOG_OneInputProperty
