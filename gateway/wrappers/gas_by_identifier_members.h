// Gas properties by mixture identifier: input 1 is an integer matrix of
// identifiers that the registry functions obtained.
#pragma once

#include "catalog/functions.h"
#include "gateway/wrappers/call_forms.h"

namespace tulkvr6 {

// The elements worth one more thread (parallel_grain in call_forms.h), as
// benchmarks/gateway/parallel_grain_benchmark.cpp measured them.
inline constexpr std::int64_t gas_by_identifier_grain = 32768;

struct GasByIdentifierAndOneReal : CallForm<double(int, double), true> {
  static constexpr const char* label = "gas property by identifier";
  static constexpr std::int64_t parallel_grain = gas_by_identifier_grain;
};

struct GasByIdentifierAndTwoReals : CallForm<double(int, double, double), true> {
  static constexpr const char* label = "gas property by identifier";
  static constexpr std::int64_t parallel_grain = gas_by_identifier_grain;
};

struct GasByIdentifier : CallForm<double(int), true> {
  static constexpr const char* label = "gas property by identifier";
  static constexpr std::int64_t parallel_grain = gas_by_identifier_grain;
};

struct GasByTwoIdentifiers : CallForm<double(int, int), true> {
  static constexpr const char* label = "gas property by identifier";
  static constexpr std::int64_t parallel_grain = gas_by_identifier_grain;
};

}  // namespace tulkvr6

// The members: the catalog's rows (catalog/functions.csv) of this file's families.
#define TULKVR6_GAS_BY_IDENTIFIER_MEMBERS \
  TULKVR6_CATALOG_GasByIdentifierAndOneReal \
  TULKVR6_CATALOG_GasByIdentifierAndTwoReals \
  TULKVR6_CATALOG_GasByIdentifier \
  TULKVR6_CATALOG_GasByTwoIdentifiers
