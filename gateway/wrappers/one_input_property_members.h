// One-input property functions: one real matrix turned element by element
// into one real matrix of the same dimensions.
#pragma once

#include "gateway/wrappers/call_forms.h"

namespace tulkvr6 {

// The elements worth one more thread (parallel_grain in call_forms.h), as
// benchmarks/gateway/parallel_grain_benchmark.cpp measured them.
inline constexpr std::int64_t one_input_property_grain = 32768;

struct OneInputProperty : CallForm<double(double), true> {
  static constexpr const char* label = "one-input property";
  static constexpr std::int64_t parallel_grain = one_input_property_grain;
};

}  // namespace tulkvr6

// TULKVR6_MEMBER(name, ordinal, family, (input names), (names of outputs 2..K))
#define TULKVR6_ONE_INPUT_PROPERTY_MEMBERS \
  TULKVR6_MEMBER(kvrCPSST, 180, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrCPSWT, 181, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrCVSST, 182, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrCVSWT, 183, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrCVDPSST, 184, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrCVDPSWT, 185, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrDSST, 320, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrDSWT, 321, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrDDDHPSST, 334, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrDDDHPSWT, 335, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrDDDPHSST, 329, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrDDDPHSWT, 330, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrDYNVISSST, 192, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrDYNVISSWT, 193, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrHSST, 178, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrHSWT, 179, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrJOULETHOMPSONSST, 188, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrJOULETHOMPSONSWT, 189, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrKSST, 198, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrKSWT, 199, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrKINVISSST, 196, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrKINVISSWT, 197, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrPRANDTLESST, 194, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrPRANDTLESWT, 195, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrROUGHRSST, 251, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrROUGHRSWT, 252, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrSSST, 176, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrSSWT, 177, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrTHERMCONDSST, 190, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrTHERMCONDSWT, 191, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrUSST, 174, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrUSWT, 175, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrVSST, 172, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrVSWT, 173, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrWSST, 186, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrWSWT, 187, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrDPDTST, 170, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrH2B2CP, 166, OneInputProperty, ("p"), ()) \
  TULKVR6_MEMBER(kvrHB13S, 270, OneInputProperty, ("s"), ()) \
  TULKVR6_MEMBER(kvrP23T, 98, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrP2B2CH, 165, OneInputProperty, ("h"), ()) \
  TULKVR6_MEMBER(kvrPMELTIT, 305, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrPST, 169, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrPSUBT, 304, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrROUGHHSSS, 265, OneInputProperty, ("s"), ()) \
  TULKVR6_MEMBER(kvrROUGHHSWS, 266, OneInputProperty, ("s"), ()) \
  TULKVR6_MEMBER(kvrRST, 200, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrSURFTENT, 1, OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrT23P, 99, OneInputProperty, ("p"), ()) \
  TULKVR6_MEMBER(kvrTSP, 171, OneInputProperty, ("p"), ())
