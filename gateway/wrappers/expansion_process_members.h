// Expansion-process functions: the end state of an expansion from (p, t0)
// or (p, t0, x0) to p1 with efficiency eff, one real matrix per argument.
#pragma once

#include "gateway/wrappers/call_forms.h"

namespace tulkvr6 {

// The elements worth one more thread (parallel_grain in call_forms.h), as
// benchmarks/gateway/parallel_grain_benchmark.cpp measured them.
inline constexpr std::int64_t expansion_process_grain = 256;

struct ExpansionFromPT : CallForm<double(double, double, double, double), true> {
  static constexpr const char* label = "expansion process";
  static constexpr std::int64_t parallel_grain = expansion_process_grain;
};

struct ExpansionFromPTX : CallForm<double(double, double, double, double, double), true> {
  static constexpr const char* label = "expansion process";
  static constexpr std::int64_t parallel_grain = expansion_process_grain;
};

}  // namespace tulkvr6

// Inputs of every member of each of the two families, in argument order.
#define TULKVR6_EXPANSION_PT_INPUTS ("p", "t0", "p1", "eff")
#define TULKVR6_EXPANSION_PTX_INPUTS ("p", "t0", "x0", "p1", "eff")

// TULKVR6_MEMBER(name, ordinal, family, (input names), (names of outputs 2..K))
#define TULKVR6_EXPANSION_PROCESS_MEMBERS \
  TULKVR6_MEMBER(kvrCPEXPANSIONPTPEFF, 60, ExpansionFromPT, TULKVR6_EXPANSION_PT_INPUTS, ()) \
  TULKVR6_MEMBER(kvrCVEXPANSIONPTPEFF, 61, ExpansionFromPT, TULKVR6_EXPANSION_PT_INPUTS, ()) \
  TULKVR6_MEMBER(kvrDYNVISEXPANSIONPTPEFF, 65, ExpansionFromPT, TULKVR6_EXPANSION_PT_INPUTS, ()) \
  TULKVR6_MEMBER(kvrHEXPANSIONPTPEFF, 58, ExpansionFromPT, TULKVR6_EXPANSION_PT_INPUTS, ()) \
  TULKVR6_MEMBER(kvrJOULETHOMPSONEXPANSIONPTPEFF, 68, ExpansionFromPT, TULKVR6_EXPANSION_PT_INPUTS, ()) \
  TULKVR6_MEMBER(kvrKEXPANSIONPTPEFF, 67, ExpansionFromPT, TULKVR6_EXPANSION_PT_INPUTS, ()) \
  TULKVR6_MEMBER(kvrKINVISEXPANSIONPTPEFF, 64, ExpansionFromPT, TULKVR6_EXPANSION_PT_INPUTS, ()) \
  TULKVR6_MEMBER(kvrPRANDTLEEXPANSIONPTPEFF, 66, ExpansionFromPT, TULKVR6_EXPANSION_PT_INPUTS, ()) \
  TULKVR6_MEMBER(kvrSEXPANSIONPTPEFF, 59, ExpansionFromPT, TULKVR6_EXPANSION_PT_INPUTS, ()) \
  TULKVR6_MEMBER(kvrTEXPANSIONPTPEFF, 55, ExpansionFromPT, TULKVR6_EXPANSION_PT_INPUTS, ()) \
  TULKVR6_MEMBER(kvrTHERMCONDEXPANSIONPTPEFF, 63, ExpansionFromPT, TULKVR6_EXPANSION_PT_INPUTS, ()) \
  TULKVR6_MEMBER(kvrUEXPANSIONPTPEFF, 57, ExpansionFromPT, TULKVR6_EXPANSION_PT_INPUTS, ()) \
  TULKVR6_MEMBER(kvrVEXPANSIONPTPEFF, 56, ExpansionFromPT, TULKVR6_EXPANSION_PT_INPUTS, ()) \
  TULKVR6_MEMBER(kvrWEXPANSIONPTPEFF, 62, ExpansionFromPT, TULKVR6_EXPANSION_PT_INPUTS, ()) \
  TULKVR6_MEMBER(kvrXEXPANSIONPTPEFF, 84, ExpansionFromPT, TULKVR6_EXPANSION_PT_INPUTS, ()) \
  TULKVR6_MEMBER(kvrCPEXPANSIONPTXPEFF, 74, ExpansionFromPTX, TULKVR6_EXPANSION_PTX_INPUTS, ()) \
  TULKVR6_MEMBER(kvrCVEXPANSIONPTXPEFF, 75, ExpansionFromPTX, TULKVR6_EXPANSION_PTX_INPUTS, ()) \
  TULKVR6_MEMBER(kvrDYNVISEXPANSIONPTXPEFF, 79, ExpansionFromPTX, TULKVR6_EXPANSION_PTX_INPUTS, ()) \
  TULKVR6_MEMBER(kvrHEXPANSIONPTXPEFF, 72, ExpansionFromPTX, TULKVR6_EXPANSION_PTX_INPUTS, ()) \
  TULKVR6_MEMBER(kvrJOULETHOMPSONEXPANSIONPTXPEFF, 82, ExpansionFromPTX, TULKVR6_EXPANSION_PTX_INPUTS, ()) \
  TULKVR6_MEMBER(kvrKEXPANSIONPTXPEFF, 81, ExpansionFromPTX, TULKVR6_EXPANSION_PTX_INPUTS, ()) \
  TULKVR6_MEMBER(kvrKINVISEXPANSIONPTXPEFF, 78, ExpansionFromPTX, TULKVR6_EXPANSION_PTX_INPUTS, ()) \
  TULKVR6_MEMBER(kvrPRANDTLEEXPANSIONPTXPEFF, 80, ExpansionFromPTX, TULKVR6_EXPANSION_PTX_INPUTS, ()) \
  TULKVR6_MEMBER(kvrSEXPANSIONPTXPEFF, 73, ExpansionFromPTX, TULKVR6_EXPANSION_PTX_INPUTS, ()) \
  TULKVR6_MEMBER(kvrTEXPANSIONPTXPEFF, 69, ExpansionFromPTX, TULKVR6_EXPANSION_PTX_INPUTS, ()) \
  TULKVR6_MEMBER(kvrTHERMCONDEXPANSIONPTXPEFF, 77, ExpansionFromPTX, TULKVR6_EXPANSION_PTX_INPUTS, ()) \
  TULKVR6_MEMBER(kvrUEXPANSIONPTXPEFF, 71, ExpansionFromPTX, TULKVR6_EXPANSION_PTX_INPUTS, ()) \
  TULKVR6_MEMBER(kvrVEXPANSIONPTXPEFF, 70, ExpansionFromPTX, TULKVR6_EXPANSION_PTX_INPUTS, ()) \
  TULKVR6_MEMBER(kvrWEXPANSIONPTXPEFF, 76, ExpansionFromPTX, TULKVR6_EXPANSION_PTX_INPUTS, ()) \
  TULKVR6_MEMBER(kvrXEXPANSIONPTXPEFF, 83, ExpansionFromPTX, TULKVR6_EXPANSION_PTX_INPUTS, ())
