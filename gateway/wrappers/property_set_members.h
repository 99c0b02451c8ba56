// Property set with derivatives: one entry call per element yields six
// properties and eight derivatives through result addresses, and returns a
// value of its own; the wrapper returns all fifteen.
#pragma once

#include "catalog/functions.h"
#include "gateway/wrappers/call_forms.h"

namespace tulkvr6 {

// The elements worth one more thread (parallel_grain in call_forms.h), as
// benchmarks/gateway/parallel_grain_benchmark.cpp measured them.
inline constexpr std::int64_t property_set_grain = 2048;

struct PropertySetFromTwoInputs
    : CallForm<double(double, double, double*, double*, double*, double*, double*, double*,
                        double*, double*, double*, double*, double*, double*, double*, double*),
               true> {
  static constexpr const char* label = "property set with derivatives";
  static constexpr std::int64_t parallel_grain = property_set_grain;
};

struct PropertySetFromOneInput
    : CallForm<double(double, double*, double*, double*, double*, double*, double*, double*,
                        double*, double*, double*, double*, double*, double*, double*),
               true> {
  static constexpr const char* label = "property set with derivatives";
  static constexpr std::int64_t parallel_grain = property_set_grain;
};

}  // namespace tulkvr6

// The members: the catalog's rows (catalog/functions.csv) of this file's families.
#define TULKVR6_PROPERTY_SET_MEMBERS \
  TULKVR6_CATALOG_PropertySetFromTwoInputs \
  TULKVR6_CATALOG_PropertySetFromOneInput
