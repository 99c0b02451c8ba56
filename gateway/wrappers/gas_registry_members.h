// Gas-mixture registry: the property library hands out and keeps the
// mixture identifiers; every function returns the integers its entry gives.
#pragma once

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

// TULKVR6_MEMBER(name, ordinal, family, (input names), (names of outputs 2..K))
#define TULKVR6_GAS_REGISTRY_MEMBERS \
  TULKVR6_MEMBER(kvrgNEWID, 435, RegistryWithoutInput, (), ()) \
  TULKVR6_MEMBER(kvrgGASESCOUNT, 440, RegistryWithoutInput, (), ()) \
  TULKVR6_MEMBER(kvrgDELETEGASES, 439, RegistryWithoutInput, (), ()) \
  TULKVR6_MEMBER(kvrgNEWIDGS, 437, RegistryByText, ("gas_spec"), ()) \
  TULKVR6_MEMBER(kvrgNEWIDNAME, 436, RegistryByText, ("name"), ()) \
  TULKVR6_MEMBER(kvrgIDNAME, 434, RegistryByText, ("name"), ()) \
  TULKVR6_MEMBER(kvrgADDGASM, 441, RegistryAddGas, ("id", "id_source", "mass"), ()) \
  TULKVR6_MEMBER(kvrgADDGASV, 442, RegistryAddGas, ("id", "id_source", "volume"), ()) \
  TULKVR6_MEMBER(kvrgDELETEGASID, 438, RegistryByIdentifier, ("id"), ())
