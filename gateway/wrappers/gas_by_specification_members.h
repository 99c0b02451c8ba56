// Gas properties by gas specification text: input 1 is a string matrix whose
// texts reach the entry unchanged, by address.
#pragma once

#include "gateway/wrappers/call_forms.h"

namespace tulkvr6 {

// The elements worth one more thread (parallel_grain in call_forms.h), as
// benchmarks/gateway/parallel_grain_benchmark.cpp measured them.
inline constexpr std::int64_t gas_by_specification_grain = 16384;

struct GasByTextAndOneReal : CallForm<double(const char*, double), true> {
  static constexpr const char* label = "gas property by specification text";
  static constexpr std::int64_t parallel_grain = gas_by_specification_grain;
};

struct GasByTextAndTwoReals : CallForm<double(const char*, double, double), true> {
  static constexpr const char* label = "gas property by specification text";
  static constexpr std::int64_t parallel_grain = gas_by_specification_grain;
};

struct GasByText : CallForm<double(const char*), true> {
  static constexpr const char* label = "gas property by specification text";
  static constexpr std::int64_t parallel_grain = gas_by_specification_grain;
};

struct GasByTwoTexts : CallForm<double(const char*, const char*), true> {
  static constexpr const char* label = "gas property by specification text";
  static constexpr std::int64_t parallel_grain = gas_by_specification_grain;
};

}  // namespace tulkvr6

// TULKVR6_MEMBER(name, ordinal, family, (input names), (names of outputs 2..K))
#define TULKVR6_GAS_BY_SPECIFICATION_MEMBERS \
  TULKVR6_MEMBER(kvrgCPGST, 401, GasByTextAndOneReal, ("gas_spec", "t"), ()) \
  TULKVR6_MEMBER(kvrgCVGST, 409, GasByTextAndOneReal, ("gas_spec", "t"), ()) \
  TULKVR6_MEMBER(kvrgHGST, 403, GasByTextAndOneReal, ("gas_spec", "t"), ()) \
  TULKVR6_MEMBER(kvrgSGST, 405, GasByTextAndOneReal, ("gas_spec", "t"), ()) \
  TULKVR6_MEMBER(kvrgUGST, 411, GasByTextAndOneReal, ("gas_spec", "t"), ()) \
  TULKVR6_MEMBER(kvrgVGST, 417, GasByTextAndOneReal, ("gas_spec", "t"), ()) \
  TULKVR6_MEMBER(kvrgTGSH, 421, GasByTextAndOneReal, ("gas_spec", "h"), ()) \
  TULKVR6_MEMBER(kvrgTGSS, 423, GasByTextAndOneReal, ("gas_spec", "s"), ()) \
  TULKVR6_MEMBER(kvrgPGSTS, 427, GasByTextAndTwoReals, ("gas_spec", "t", "s"), ()) \
  TULKVR6_MEMBER(kvrgSGSPT, 407, GasByTextAndTwoReals, ("gas_spec", "p", "t"), ()) \
  TULKVR6_MEMBER(kvrgTGSPS, 425, GasByTextAndTwoReals, ("gas_spec", "p", "s"), ()) \
  TULKVR6_MEMBER(kvrgVGSPT, 419, GasByTextAndTwoReals, ("gas_spec", "p", "t"), ()) \
  TULKVR6_MEMBER(kvrgGCGS, 415, GasByText, ("gas_spec"), ()) \
  TULKVR6_MEMBER(kvrgMMGS, 413, GasByText, ("gas_spec"), ()) \
  TULKVR6_MEMBER(kvrgMFGSGS, 431, GasByTwoTexts, ("gas_spec", "gas_spec_looked_for"), ()) \
  TULKVR6_MEMBER(kvrgVFGSGS, 430, GasByTwoTexts, ("gas_spec", "gas_spec_looked_for"), ())
