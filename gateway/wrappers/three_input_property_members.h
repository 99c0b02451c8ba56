// Three-input property functions: three real matrices of equal dimensions,
// combined element by element into one real matrix.
#pragma once

#include "gateway/wrappers/call_forms.h"

namespace tulkvr6 {

// The elements worth one more thread (parallel_grain in call_forms.h), as
// benchmarks/gateway/parallel_grain_benchmark.cpp measured them.
inline constexpr std::int64_t three_input_property_grain = 2048;

struct ThreeInputProperty : CallForm<double(double, double, double), true> {
  static constexpr const char* label = "three-input property";
  static constexpr std::int64_t parallel_grain = three_input_property_grain;
};

}  // namespace tulkvr6

// TULKVR6_MEMBER(name, ordinal, family, (input names), (names of outputs 2..K))
#define TULKVR6_THREE_INPUT_PROPERTY_MEMBERS \
  TULKVR6_MEMBER(kvrCPPTX, 20, ThreeInputProperty, ("p", "t", "x"), ()) \
  TULKVR6_MEMBER(kvrCVPTX, 21, ThreeInputProperty, ("p", "t", "x"), ()) \
  TULKVR6_MEMBER(kvrDPTX, 324, ThreeInputProperty, ("p", "t", "x"), ()) \
  TULKVR6_MEMBER(kvrDDDHPPTX, 337, ThreeInputProperty, ("p", "t", "x"), ()) \
  TULKVR6_MEMBER(kvrDDDPHPTX, 332, ThreeInputProperty, ("p", "t", "x"), ()) \
  TULKVR6_MEMBER(kvrDYNVISPTX, 25, ThreeInputProperty, ("p", "t", "x"), ()) \
  TULKVR6_MEMBER(kvrHPTX, 19, ThreeInputProperty, ("p", "t", "x"), ()) \
  TULKVR6_MEMBER(kvrJOULETHOMPSONPTX, 23, ThreeInputProperty, ("p", "t", "x"), ()) \
  TULKVR6_MEMBER(kvrKPTX, 28, ThreeInputProperty, ("p", "t", "x"), ()) \
  TULKVR6_MEMBER(kvrKINVISPTX, 27, ThreeInputProperty, ("p", "t", "x"), ()) \
  TULKVR6_MEMBER(kvrPRANDTLEPTX, 26, ThreeInputProperty, ("p", "t", "x"), ()) \
  TULKVR6_MEMBER(kvrSPTX, 18, ThreeInputProperty, ("p", "t", "x"), ()) \
  TULKVR6_MEMBER(kvrTHERMCONDPTX, 24, ThreeInputProperty, ("p", "t", "x"), ()) \
  TULKVR6_MEMBER(kvrUPTX, 17, ThreeInputProperty, ("p", "t", "x"), ()) \
  TULKVR6_MEMBER(kvrVPTX, 16, ThreeInputProperty, ("p", "t", "x"), ()) \
  TULKVR6_MEMBER(kvrWPTX, 22, ThreeInputProperty, ("p", "t", "x"), ()) \
  TULKVR6_MEMBER(kvrR3PTR0, 123, ThreeInputProperty, ("p", "t", "r0"), ()) \
  TULKVR6_MEMBER(kvrRIPTL, 328, ThreeInputProperty, ("p", "t", "wavelength"), ()) \
  TULKVR6_MEMBER(kvrRIRTL, 327, ThreeInputProperty, ("r", "t", "wavelength"), ())
