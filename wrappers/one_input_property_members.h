// One-input property functions: one real matrix turned element by element
// into one real matrix of the same dimensions.
#pragma once

#include "wrappers/call_forms.h"

namespace tulkvr6 {

struct OneInputProperty : CallForm<double(double), true> {
  static constexpr const char* label = "one-input property";
};

}  // namespace tulkvr6

// TULKVR6_MEMBER(name, ordinal, family, (input names), (names of outputs 2..K))
#define TULKVR6_ONE_INPUT_PROPERTY_MEMBERS \
  TULKVR6_MEMBER(kvrCPSST, 180, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrCPSWT, 181, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrCVSST, 182, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrCVSWT, 183, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrCVDPSST, 184, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrCVDPSWT, 185, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrDSST, 320, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrDSWT, 321, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrDDDHPSST, 334, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrDDDHPSWT, 335, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrDDDPHSST, 329, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrDDDPHSWT, 330, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrDYNVISSST, 192, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrDYNVISSWT, 193, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrHSST, 178, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrHSWT, 179, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrJOULETHOMPSONSST, 188, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrJOULETHOMPSONSWT, 189, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrKSST, 198, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrKSWT, 199, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrKINVISSST, 196, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrKINVISSWT, 197, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrPRANDTLESST, 194, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrPRANDTLESWT, 195, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrROUGHRSST, 251, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrROUGHRSWT, 252, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrSSST, 176, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrSSWT, 177, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrTHERMCONDSST, 190, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrTHERMCONDSWT, 191, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrUSST, 174, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrUSWT, 175, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrVSST, 172, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrVSWT, 173, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrWSST, 186, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrWSWT, 187, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrDPDTST, 170, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrH2B2CP, 166, ::tulkvr6::OneInputProperty, ("p"), ()) \
  TULKVR6_MEMBER(kvrHB13S, 270, ::tulkvr6::OneInputProperty, ("s"), ()) \
  TULKVR6_MEMBER(kvrP23T, 98, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrP2B2CH, 165, ::tulkvr6::OneInputProperty, ("h"), ()) \
  TULKVR6_MEMBER(kvrPMELTIT, 305, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrPST, 169, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrPSUBT, 304, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrROUGHHSSS, 265, ::tulkvr6::OneInputProperty, ("s"), ()) \
  TULKVR6_MEMBER(kvrROUGHHSWS, 266, ::tulkvr6::OneInputProperty, ("s"), ()) \
  TULKVR6_MEMBER(kvrRST, 200, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrSURFTENT, 1, ::tulkvr6::OneInputProperty, ("t"), ()) \
  TULKVR6_MEMBER(kvrT23P, 99, ::tulkvr6::OneInputProperty, ("p"), ()) \
  TULKVR6_MEMBER(kvrTSP, 171, ::tulkvr6::OneInputProperty, ("p"), ())
