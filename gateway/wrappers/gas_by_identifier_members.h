// Gas properties by mixture identifier: input 1 is an integer matrix of
// identifiers that the registry functions obtained.
#pragma once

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

// TULKVR6_MEMBER(name, ordinal, family, (input names), (names of outputs 2..K))
#define TULKVR6_GAS_BY_IDENTIFIER_MEMBERS \
  TULKVR6_MEMBER(kvrgCPIDT, 400, GasByIdentifierAndOneReal, ("id", "t"), ()) \
  TULKVR6_MEMBER(kvrgCVIDT, 408, GasByIdentifierAndOneReal, ("id", "t"), ()) \
  TULKVR6_MEMBER(kvrgHIDT, 402, GasByIdentifierAndOneReal, ("id", "t"), ()) \
  TULKVR6_MEMBER(kvrgSIDT, 404, GasByIdentifierAndOneReal, ("id", "t"), ()) \
  TULKVR6_MEMBER(kvrgUIDT, 410, GasByIdentifierAndOneReal, ("id", "t"), ()) \
  TULKVR6_MEMBER(kvrgVIDT, 416, GasByIdentifierAndOneReal, ("id", "t"), ()) \
  TULKVR6_MEMBER(kvrgTIDH, 420, GasByIdentifierAndOneReal, ("id", "h"), ()) \
  TULKVR6_MEMBER(kvrgTIDS, 422, GasByIdentifierAndOneReal, ("id", "s"), ()) \
  TULKVR6_MEMBER(kvrgPIDTS, 426, GasByIdentifierAndTwoReals, ("id", "t", "s"), ()) \
  TULKVR6_MEMBER(kvrgSIDPT, 406, GasByIdentifierAndTwoReals, ("id", "p", "t"), ()) \
  TULKVR6_MEMBER(kvrgTIDPS, 424, GasByIdentifierAndTwoReals, ("id", "p", "s"), ()) \
  TULKVR6_MEMBER(kvrgVIDPT, 418, GasByIdentifierAndTwoReals, ("id", "p", "t"), ()) \
  TULKVR6_MEMBER(kvrgGCID, 414, GasByIdentifier, ("id"), ()) \
  TULKVR6_MEMBER(kvrgMMID, 412, GasByIdentifier, ("id"), ()) \
  TULKVR6_MEMBER(kvrgMFIDID, 433, GasByTwoIdentifiers, ("id", "id_looked_for"), ()) \
  TULKVR6_MEMBER(kvrgVFIDID, 432, GasByTwoIdentifiers, ("id", "id_looked_for"), ())
