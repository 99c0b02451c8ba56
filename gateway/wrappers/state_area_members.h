// State-area and phase-state functions: two real matrices in, one integer
// code per element out.
#pragma once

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

// TULKVR6_MEMBER(name, ordinal, family, (input names), (names of outputs 2..K))
#define TULKVR6_STATE_AREA_MEMBERS \
  TULKVR6_MEMBER(kvrPHASESTATEPT, 253, StateArea, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrWATERSTATEAREA, 100, StateArea, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrWATERSTATEAREA2, 101, StateArea, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrWATERSTATEAREAHS, 264, StateArea, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrWATERSTATEAREAPH, 167, StateArea, ("p", "h"), ()) \
  TULKVR6_MEMBER(kvrWATERSTATEAREAPS, 168, StateArea, ("p", "s"), ())
