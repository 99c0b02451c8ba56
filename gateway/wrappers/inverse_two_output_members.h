// Two-output inverse functions: from two state variables the entry finds
// two others, written through two result addresses, and returns a value of
// its own; the wrapper returns all three.
#pragma once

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

// TULKVR6_MEMBER(name, ordinal, family, (input names), (names of outputs 2..K))
#define TULKVR6_INVERSE_TWO_OUTPUT_MEMBERS \
  TULKVR6_MEMBER(kvrPT1HS, 274, InverseTwoOutputs, ("h", "s"), ("p", "t")) \
  TULKVR6_MEMBER(kvrPT1RH, 294, InverseTwoOutputs, ("r", "h"), ("p", "t")) \
  TULKVR6_MEMBER(kvrPT2HS, 275, InverseTwoOutputs, ("h", "s"), ("p", "t")) \
  TULKVR6_MEMBER(kvrPT2RH, 295, InverseTwoOutputs, ("r", "h"), ("p", "t")) \
  TULKVR6_MEMBER(kvrPT3HS, 281, InverseTwoOutputs, ("h", "s"), ("p", "t")) \
  TULKVR6_MEMBER(kvrPT5HS, 276, InverseTwoOutputs, ("h", "s"), ("p", "t")) \
  TULKVR6_MEMBER(kvrPT5RH, 296, InverseTwoOutputs, ("r", "h"), ("p", "t")) \
  TULKVR6_MEMBER(kvrPTHS, 277, InverseTwoOutputs, ("h", "s"), ("p", "t")) \
  TULKVR6_MEMBER(kvrRT3HS, 280, InverseTwoOutputs, ("h", "s"), ("r", "t")) \
  TULKVR6_MEMBER(kvrTXSHS, 297, InverseTwoOutputs, ("h", "s"), ("t", "x"))
