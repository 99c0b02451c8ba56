// Expansion-process functions: the end state of an expansion from (p, t0)
// or (p, t0, x0) to p1 with efficiency eff, one real matrix per argument.
#pragma once

#include "catalog/functions.h"
#include "gateway/wrappers/call_forms.h"

namespace tulkvr6 {

// The elements worth one more thread (parallel_grain in call_forms.h), as
// benchmarks/gateway/parallel_grain_benchmark.cpp measured them.
inline constexpr std::int64_t expansion_process_grain = 256;

struct ExpansionFromPT : CallForm<double(double, double, double, double), true> {
  static constexpr const char* label = "expansion process";
  static constexpr std::int64_t parallel_grain = expansion_process_grain;
};

struct ExpansionFromPTX : CallForm<double(double, double, double, double, double), true> {
  static constexpr const char* label = "expansion process";
  static constexpr std::int64_t parallel_grain = expansion_process_grain;
};

}  // namespace tulkvr6

// The members: the catalog's rows (catalog/functions.csv) of this file's families.
#define TULKVR6_EXPANSION_PROCESS_MEMBERS \
  TULKVR6_CATALOG_ExpansionFromPT \
  TULKVR6_CATALOG_ExpansionFromPTX
