// Gas-mixture registry: the property library hands out and keeps the
// mixture identifiers; every function returns the integers its entry gives.
#pragma once

#include "catalog/functions.h"
#include "gateway/wrappers/call_forms.h"

namespace tulkvr6 {

// Every member changes or reads the registry that the others change: the
// elements run in order on the calling thread.
inline constexpr std::int64_t gas_registry_grain = 0;

struct RegistryWithoutInput : CallForm<int(), true> {
  static constexpr const char* label = "gas-mixture registry";
  static constexpr std::int64_t parallel_grain = gas_registry_grain;
};

struct RegistryByText : CallForm<int(const char*), true> {
  static constexpr const char* label = "gas-mixture registry";
  static constexpr std::int64_t parallel_grain = gas_registry_grain;
};

struct RegistryAddGas : CallForm<int(int, int, double), true> {
  static constexpr const char* label = "gas-mixture registry";
  static constexpr std::int64_t parallel_grain = gas_registry_grain;
};

struct RegistryByIdentifier : CallForm<int(int), true> {
  static constexpr const char* label = "gas-mixture registry";
  static constexpr std::int64_t parallel_grain = gas_registry_grain;
};

}  // namespace tulkvr6

// The members: the catalog's rows (catalog/functions.csv) of this file's families.
#define TULKVR6_GAS_REGISTRY_MEMBERS \
  TULKVR6_CATALOG_RegistryWithoutInput \
  TULKVR6_CATALOG_RegistryByText \
  TULKVR6_CATALOG_RegistryAddGas \
  TULKVR6_CATALOG_RegistryByIdentifier
