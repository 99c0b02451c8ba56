// Two-output inverse functions: from two state variables the entry finds
// two others, written through two result addresses, and returns a value of
// its own; the wrapper returns all three.
#pragma once

#include "catalog/functions.h"
#include "gateway/wrappers/call_forms.h"

namespace tulkvr6 {

// The elements worth one more thread (parallel_grain in call_forms.h), as
// benchmarks/gateway/parallel_grain_benchmark.cpp measured them.
inline constexpr std::int64_t inverse_two_output_grain = 256;

struct InverseTwoOutputs : CallForm<double(double, double, double*, double*), true> {
  static constexpr const char* label = "two-output inverse";
  static constexpr std::int64_t parallel_grain = inverse_two_output_grain;
};

}  // namespace tulkvr6

// The members: the catalog's rows (catalog/functions.csv) of this file's families.
#define TULKVR6_INVERSE_TWO_OUTPUT_MEMBERS TULKVR6_CATALOG_InverseTwoOutputs
