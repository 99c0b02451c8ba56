// State-area and phase-state functions: two real matrices in, one integer
// code per element out.
#pragma once

#include "catalog/functions.h"
#include "gateway/wrappers/call_forms.h"

namespace tulkvr6 {

// The elements worth one more thread (parallel_grain in call_forms.h), as
// benchmarks/gateway/parallel_grain_benchmark.cpp measured them.
inline constexpr std::int64_t state_area_grain = 4096;

struct StateArea : CallForm<int(double, double), true> {
  static constexpr const char* label = "state area and phase state";
  static constexpr std::int64_t parallel_grain = state_area_grain;
};

}  // namespace tulkvr6

// The members: the catalog's rows (catalog/functions.csv) of this file's families.
#define TULKVR6_STATE_AREA_MEMBERS TULKVR6_CATALOG_StateArea
