// Expansion-process functions: the end state of an expansion from (p, t0)
// or (p, t0, x0) to p1 with efficiency eff, one real matrix per argument.
#pragma once

#include "wrappers/call_forms.h"

namespace tulkvr6 {

struct ExpansionFromPT : CallForm<double(double, double, double, double), true> {
  static constexpr const char* label = "expansion process";
};

struct ExpansionFromPTX : CallForm<double(double, double, double, double, double), true> {
  static constexpr const char* label = "expansion process";
};

}  // namespace tulkvr6

// TULKVR6_MEMBER(name, ordinal, family, (input names), (names of outputs 2..K))
#define TULKVR6_EXPANSION_PROCESS_MEMBERS \
  TULKVR6_MEMBER(kvrCPEXPANSIONPTPEFF, 60, ::tulkvr6::ExpansionFromPT, ("p", "t0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrCVEXPANSIONPTPEFF, 61, ::tulkvr6::ExpansionFromPT, ("p", "t0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrDYNVISEXPANSIONPTPEFF, 65, ::tulkvr6::ExpansionFromPT, ("p", "t0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrHEXPANSIONPTPEFF, 58, ::tulkvr6::ExpansionFromPT, ("p", "t0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrJOULETHOMPSONEXPANSIONPTPEFF, 68, ::tulkvr6::ExpansionFromPT, ("p", "t0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrKEXPANSIONPTPEFF, 67, ::tulkvr6::ExpansionFromPT, ("p", "t0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrKINVISEXPANSIONPTPEFF, 64, ::tulkvr6::ExpansionFromPT, ("p", "t0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrPRANDTLEEXPANSIONPTPEFF, 66, ::tulkvr6::ExpansionFromPT, ("p", "t0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrSEXPANSIONPTPEFF, 59, ::tulkvr6::ExpansionFromPT, ("p", "t0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrTEXPANSIONPTPEFF, 55, ::tulkvr6::ExpansionFromPT, ("p", "t0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrTHERMCONDEXPANSIONPTPEFF, 63, ::tulkvr6::ExpansionFromPT, ("p", "t0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrUEXPANSIONPTPEFF, 57, ::tulkvr6::ExpansionFromPT, ("p", "t0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrVEXPANSIONPTPEFF, 56, ::tulkvr6::ExpansionFromPT, ("p", "t0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrWEXPANSIONPTPEFF, 62, ::tulkvr6::ExpansionFromPT, ("p", "t0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrXEXPANSIONPTPEFF, 84, ::tulkvr6::ExpansionFromPT, ("p", "t0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrCPEXPANSIONPTXPEFF, 74, ::tulkvr6::ExpansionFromPTX, ("p", "t0", "x0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrCVEXPANSIONPTXPEFF, 75, ::tulkvr6::ExpansionFromPTX, ("p", "t0", "x0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrDYNVISEXPANSIONPTXPEFF, 79, ::tulkvr6::ExpansionFromPTX, ("p", "t0", "x0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrHEXPANSIONPTXPEFF, 72, ::tulkvr6::ExpansionFromPTX, ("p", "t0", "x0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrJOULETHOMPSONEXPANSIONPTXPEFF, 82, ::tulkvr6::ExpansionFromPTX, ("p", "t0", "x0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrKEXPANSIONPTXPEFF, 81, ::tulkvr6::ExpansionFromPTX, ("p", "t0", "x0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrKINVISEXPANSIONPTXPEFF, 78, ::tulkvr6::ExpansionFromPTX, ("p", "t0", "x0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrPRANDTLEEXPANSIONPTXPEFF, 80, ::tulkvr6::ExpansionFromPTX, ("p", "t0", "x0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrSEXPANSIONPTXPEFF, 73, ::tulkvr6::ExpansionFromPTX, ("p", "t0", "x0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrTEXPANSIONPTXPEFF, 69, ::tulkvr6::ExpansionFromPTX, ("p", "t0", "x0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrTHERMCONDEXPANSIONPTXPEFF, 77, ::tulkvr6::ExpansionFromPTX, ("p", "t0", "x0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrUEXPANSIONPTXPEFF, 71, ::tulkvr6::ExpansionFromPTX, ("p", "t0", "x0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrVEXPANSIONPTXPEFF, 70, ::tulkvr6::ExpansionFromPTX, ("p", "t0", "x0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrWEXPANSIONPTXPEFF, 76, ::tulkvr6::ExpansionFromPTX, ("p", "t0", "x0", "p1", "eff"), ()) \
  TULKVR6_MEMBER(kvrXEXPANSIONPTXPEFF, 83, ::tulkvr6::ExpansionFromPTX, ("p", "t0", "x0", "p1", "eff"), ())
