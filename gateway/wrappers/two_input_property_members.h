// Two-input property functions: two real matrices of equal dimensions,
// combined element by element into one real matrix.
#pragma once

#include "gateway/wrappers/call_forms.h"

namespace tulkvr6 {

// The elements worth one more thread (parallel_grain in call_forms.h), as
// benchmarks/gateway/parallel_grain_benchmark.cpp measured them.
inline constexpr std::int64_t two_input_property_grain = 16384;

struct TwoInputProperty : CallForm<double(double, double), true> {
  static constexpr const char* label = "two-input property";
  static constexpr std::int64_t parallel_grain = two_input_property_grain;
};

}  // namespace tulkvr6

// TULKVR6_MEMBER(name, ordinal, family, (input names), (names of outputs 2..K))
#define TULKVR6_TWO_INPUT_PROPERTY_MEMBERS \
  TULKVR6_MEMBER(kvrCP1PT, 108, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrCP2PT, 117, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrCP3PT, 136, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrCP5PT, 146, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrCPMSPT, 89, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrCPPT, 7, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrCV1PT, 109, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrCV2PT, 118, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrCV3PT, 137, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrCV5PT, 147, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrCVMSPT, 90, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrCVPT, 8, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrD1PT, 316, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrD2PT, 317, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrD3PT, 318, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrD5PT, 319, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrDPT, 315, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrDCPT, 312, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrDDDHPPT, 336, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrDDDPHPT, 331, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrDYNVISMSPT, 93, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrDYNVISPT, 12, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrH1PT, 107, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrH2PT, 116, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrH3PT, 135, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrH5PT, 145, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrHMSPT, 88, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrHPT, 6, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrJOULETHOMPSON1PT, 111, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrJOULETHOMPSON2PT, 120, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrJOULETHOMPSON3PT, 140, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrJOULETHOMPSON5PT, 149, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrJOULETHOMPSONMSPT, 97, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrJOULETHOMPSONPT, 10, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrKINVISMSPT, 95, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrKINVISPT, 14, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrKMSPT, 96, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrKPT, 15, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrPKWPT, 311, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrPRANDTLEMSPT, 94, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrPRANDTLEPT, 13, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrR3PT, 124, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrS1PT, 106, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrS2PT, 115, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrS3PT, 134, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrS5PT, 144, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrSMSPT, 87, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrSPT, 5, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrTHERMCONDMSPT, 92, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrTHERMCONDPT, 11, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrU1PT, 105, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrU2PT, 114, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrU3PT, 133, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrU5PT, 143, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrUMSPT, 86, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrUPT, 4, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrV1PT, 104, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrV2PT, 113, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrV3PT, 132, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrV5PT, 142, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrVMSPT, 85, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrVPT, 3, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrW1PT, 110, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrW2PT, 119, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrW3PT, 138, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrW5PT, 148, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrWMSPT, 91, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrWPT, 9, TwoInputProperty, ("p", "t"), ()) \
  TULKVR6_MEMBER(kvrCP3RT, 128, TwoInputProperty, ("r", "t"), ()) \
  TULKVR6_MEMBER(kvrCV3RT, 129, TwoInputProperty, ("r", "t"), ()) \
  TULKVR6_MEMBER(kvrDCRT, 310, TwoInputProperty, ("r", "t"), ()) \
  TULKVR6_MEMBER(kvrDYNVISRT, 103, TwoInputProperty, ("r", "t"), ()) \
  TULKVR6_MEMBER(kvrH3RT, 127, TwoInputProperty, ("r", "t"), ()) \
  TULKVR6_MEMBER(kvrJOULETHOMPSON3RT, 139, TwoInputProperty, ("r", "t"), ()) \
  TULKVR6_MEMBER(kvrP3RT, 122, TwoInputProperty, ("r", "t"), ()) \
  TULKVR6_MEMBER(kvrPKWRT, 309, TwoInputProperty, ("r", "t"), ()) \
  TULKVR6_MEMBER(kvrS3RT, 126, TwoInputProperty, ("r", "t"), ()) \
  TULKVR6_MEMBER(kvrTHERMCONDRT, 102, TwoInputProperty, ("r", "t"), ()) \
  TULKVR6_MEMBER(kvrU3RT, 125, TwoInputProperty, ("r", "t"), ()) \
  TULKVR6_MEMBER(kvrW3RT, 130, TwoInputProperty, ("r", "t"), ()) \
  TULKVR6_MEMBER(kvrCPPH, 34, TwoInputProperty, ("p", "h"), ()) \
  TULKVR6_MEMBER(kvrCVPH, 35, TwoInputProperty, ("p", "h"), ()) \
  TULKVR6_MEMBER(kvrDDDHPPH, 338, TwoInputProperty, ("p", "h"), ()) \
  TULKVR6_MEMBER(kvrDDDPHPH, 333, TwoInputProperty, ("p", "h"), ()) \
  TULKVR6_MEMBER(kvrDYNVISPH, 38, TwoInputProperty, ("p", "h"), ()) \
  TULKVR6_MEMBER(kvrJOULETHOMPSONPH, 37, TwoInputProperty, ("p", "h"), ()) \
  TULKVR6_MEMBER(kvrKINVISPH, 39, TwoInputProperty, ("p", "h"), ()) \
  TULKVR6_MEMBER(kvrKPH, 41, TwoInputProperty, ("p", "h"), ()) \
  TULKVR6_MEMBER(kvrPRANDTLEPH, 40, TwoInputProperty, ("p", "h"), ()) \
  TULKVR6_MEMBER(kvrSPH, 33, TwoInputProperty, ("p", "h"), ()) \
  TULKVR6_MEMBER(kvrT1PH, 151, TwoInputProperty, ("p", "h"), ()) \
  TULKVR6_MEMBER(kvrT2APH, 153, TwoInputProperty, ("p", "h"), ()) \
  TULKVR6_MEMBER(kvrT2BPH, 155, TwoInputProperty, ("p", "h"), ()) \
  TULKVR6_MEMBER(kvrT2CPH, 157, TwoInputProperty, ("p", "h"), ()) \
  TULKVR6_MEMBER(kvrT2PH, 159, TwoInputProperty, ("p", "h"), ()) \
  TULKVR6_MEMBER(kvrT3PH, 161, TwoInputProperty, ("p", "h"), ()) \
  TULKVR6_MEMBER(kvrT5PH, 163, TwoInputProperty, ("p", "h"), ()) \
  TULKVR6_MEMBER(kvrTHERMCONDPH, 42, TwoInputProperty, ("p", "h"), ()) \
  TULKVR6_MEMBER(kvrTPH, 29, TwoInputProperty, ("p", "h"), ()) \
  TULKVR6_MEMBER(kvrUPH, 31, TwoInputProperty, ("p", "h"), ()) \
  TULKVR6_MEMBER(kvrV3PH, 278, TwoInputProperty, ("p", "h"), ()) \
  TULKVR6_MEMBER(kvrVPH, 32, TwoInputProperty, ("p", "h"), ()) \
  TULKVR6_MEMBER(kvrWPH, 36, TwoInputProperty, ("p", "h"), ()) \
  TULKVR6_MEMBER(kvrXPH, 301, TwoInputProperty, ("p", "h"), ()) \
  TULKVR6_MEMBER(kvrT3RH, 293, TwoInputProperty, ("r", "h"), ()) \
  TULKVR6_MEMBER(kvrCPPS, 46, TwoInputProperty, ("p", "s"), ()) \
  TULKVR6_MEMBER(kvrCVPS, 47, TwoInputProperty, ("p", "s"), ()) \
  TULKVR6_MEMBER(kvrDYNVISPS, 50, TwoInputProperty, ("p", "s"), ()) \
  TULKVR6_MEMBER(kvrHPS, 45, TwoInputProperty, ("p", "s"), ()) \
  TULKVR6_MEMBER(kvrJOULETHOMPSONPS, 49, TwoInputProperty, ("p", "s"), ()) \
  TULKVR6_MEMBER(kvrKINVISPS, 51, TwoInputProperty, ("p", "s"), ()) \
  TULKVR6_MEMBER(kvrKPS, 53, TwoInputProperty, ("p", "s"), ()) \
  TULKVR6_MEMBER(kvrPRANDTLEPS, 52, TwoInputProperty, ("p", "s"), ()) \
  TULKVR6_MEMBER(kvrT1PS, 152, TwoInputProperty, ("p", "s"), ()) \
  TULKVR6_MEMBER(kvrT2APS, 154, TwoInputProperty, ("p", "s"), ()) \
  TULKVR6_MEMBER(kvrT2BPS, 156, TwoInputProperty, ("p", "s"), ()) \
  TULKVR6_MEMBER(kvrT2CPS, 158, TwoInputProperty, ("p", "s"), ()) \
  TULKVR6_MEMBER(kvrT2PS, 160, TwoInputProperty, ("p", "s"), ()) \
  TULKVR6_MEMBER(kvrT3PS, 162, TwoInputProperty, ("p", "s"), ()) \
  TULKVR6_MEMBER(kvrT5PS, 164, TwoInputProperty, ("p", "s"), ()) \
  TULKVR6_MEMBER(kvrTHERMCONDPS, 54, TwoInputProperty, ("p", "s"), ()) \
  TULKVR6_MEMBER(kvrTPS, 30, TwoInputProperty, ("p", "s"), ()) \
  TULKVR6_MEMBER(kvrUPS, 43, TwoInputProperty, ("p", "s"), ()) \
  TULKVR6_MEMBER(kvrV3PS, 279, TwoInputProperty, ("p", "s"), ()) \
  TULKVR6_MEMBER(kvrVPS, 44, TwoInputProperty, ("p", "s"), ()) \
  TULKVR6_MEMBER(kvrWPS, 48, TwoInputProperty, ("p", "s"), ()) \
  TULKVR6_MEMBER(kvrXPS, 302, TwoInputProperty, ("p", "s"), ()) \
  TULKVR6_MEMBER(kvrCPHS, 284, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrCVHS, 285, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrDYNVISHS, 289, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrJOULETHOMPSONHS, 287, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrKHS, 292, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrKINVISHS, 291, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrP1HS, 254, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrP2HS, 256, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrP3HS, 258, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrP5HS, 272, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrPB23HS, 269, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrPHS, 262, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrPRANDTLEHS, 290, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrT1HS, 255, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrT2HS, 257, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrT3HS, 259, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrT5HS, 273, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrTB23HS, 268, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrTHERMCONDHS, 288, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrTHS, 263, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrTSHS, 271, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrUHS, 283, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrV3HS, 267, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrVHS, 282, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrWHS, 286, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrXHS, 300, TwoInputProperty, ("h", "s"), ()) \
  TULKVR6_MEMBER(kvrCPSTX, 207, TwoInputProperty, ("t", "x"), ()) \
  TULKVR6_MEMBER(kvrCVSTX, 208, TwoInputProperty, ("t", "x"), ()) \
  TULKVR6_MEMBER(kvrDSTX, 322, TwoInputProperty, ("t", "x"), ()) \
  TULKVR6_MEMBER(kvrDYNVISSTX, 212, TwoInputProperty, ("t", "x"), ()) \
  TULKVR6_MEMBER(kvrHSTX, 206, TwoInputProperty, ("t", "x"), ()) \
  TULKVR6_MEMBER(kvrJOULETHOMPSONSTX, 210, TwoInputProperty, ("t", "x"), ()) \
  TULKVR6_MEMBER(kvrKINVISSTX, 214, TwoInputProperty, ("t", "x"), ()) \
  TULKVR6_MEMBER(kvrKSTX, 215, TwoInputProperty, ("t", "x"), ()) \
  TULKVR6_MEMBER(kvrPRANDTLESTX, 213, TwoInputProperty, ("t", "x"), ()) \
  TULKVR6_MEMBER(kvrSSTX, 205, TwoInputProperty, ("t", "x"), ()) \
  TULKVR6_MEMBER(kvrTHERMCONDSTX, 211, TwoInputProperty, ("t", "x"), ()) \
  TULKVR6_MEMBER(kvrUSTX, 204, TwoInputProperty, ("t", "x"), ()) \
  TULKVR6_MEMBER(kvrVSTX, 203, TwoInputProperty, ("t", "x"), ()) \
  TULKVR6_MEMBER(kvrWSTX, 209, TwoInputProperty, ("t", "x"), ()) \
  TULKVR6_MEMBER(kvrXSTCP, 220, TwoInputProperty, ("t", "Cp"), ()) \
  TULKVR6_MEMBER(kvrXSTCV, 221, TwoInputProperty, ("t", "Cv"), ()) \
  TULKVR6_MEMBER(kvrXSTD, 323, TwoInputProperty, ("t", "r"), ()) \
  TULKVR6_MEMBER(kvrXSTDYNVIS, 225, TwoInputProperty, ("t", "dv"), ()) \
  TULKVR6_MEMBER(kvrXSTH, 219, TwoInputProperty, ("t", "h"), ()) \
  TULKVR6_MEMBER(kvrXSTJOULETHOMPSON, 223, TwoInputProperty, ("t", "jt"), ()) \
  TULKVR6_MEMBER(kvrXSTK, 228, TwoInputProperty, ("t", "k"), ()) \
  TULKVR6_MEMBER(kvrXSTKINVIS, 226, TwoInputProperty, ("t", "kv"), ()) \
  TULKVR6_MEMBER(kvrXSTPRANDTLE, 227, TwoInputProperty, ("t", "pr"), ()) \
  TULKVR6_MEMBER(kvrXSTS, 218, TwoInputProperty, ("t", "s"), ()) \
  TULKVR6_MEMBER(kvrXSTTHERMCOND, 224, TwoInputProperty, ("t", "tc"), ()) \
  TULKVR6_MEMBER(kvrXSTU, 217, TwoInputProperty, ("t", "u"), ()) \
  TULKVR6_MEMBER(kvrXSTV, 216, TwoInputProperty, ("t", "v"), ()) \
  TULKVR6_MEMBER(kvrXSTW, 222, TwoInputProperty, ("t", "w"), ())
