// Every Scilab function of the gateway as the tests expect it: its row in the
// gateway table, its property-library ordinal, the type letters and message
// names of its inputs, and the types and names of its outputs. The tests are
// parameterised over these rows, so a wrong ordinal, name, position or type
// letter in any one wrapper fails a test.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "gateway/name_order.h"

namespace gwtest {

struct Member {
  std::string_view name;
  int ordinal;
  // One type letter per input, in argument order: 'd' real, 'i' integer,
  // 'S' strings.
  std::string_view input_types;
  // Names that the dimension messages give inputs 2 to N, space separated;
  // input 1 is named by no message.
  std::string_view later_input_names;
  // One type letter per output: 'd' real, 'i' integer.
  std::string_view output_types;
  // Names that the creation messages give outputs 2 to K, space separated;
  // output 1's message names the function itself.
  std::string_view later_output_names;
  // The settings and diagnostics functions never read the last-error code.
  bool reads_last_error = true;

  std::size_t input_count() const { return input_types.size(); }
  std::size_t output_count() const { return output_types.size(); }
};

namespace rows {

constexpr Member two_inputs(std::string_view n, int o, std::string_view in2) {
  return {n, o, "dd", in2, "d", ""};
}
constexpr Member one_input(std::string_view n, int o) { return {n, o, "d", "", "d", ""}; }
constexpr Member three_inputs(std::string_view n, int o, std::string_view later) {
  return {n, o, "ddd", later, "d", ""};
}
constexpr Member expansion_ptpeff(std::string_view n, int o) {
  return {n, o, "dddd", "t0 p1 eff", "d", ""};
}
constexpr Member expansion_ptxpeff(std::string_view n, int o) {
  return {n, o, "ddddd", "t0 x0 p1 eff", "d", ""};
}
constexpr Member integer_code(std::string_view n, int o, std::string_view in2) {
  return {n, o, "dd", in2, "i", ""};
}
constexpr Member inverse_pair(std::string_view n, int o, std::string_view in2,
                              std::string_view outputs) {
  return {n, o, "dd", in2, "ddd", outputs};
}
inline constexpr std::string_view kPropertySetOutputs =
    "v u s h Cv w DVDPt DUDPt DSDPt DHDPt DVDTp DUDTp DSDTp DHDTp";
constexpr Member property_set_two_inputs(std::string_view n, int o, std::string_view in2) {
  return {n, o, "dd", in2, "ddddddddddddddd", kPropertySetOutputs};
}
constexpr Member property_set_one_input(std::string_view n, int o) {
  return {n, o, "d", "", "ddddddddddddddd", kPropertySetOutputs};
}
// Gas registry, gas properties by identifier and by gas specification text:
// the type letters carry the form.
constexpr Member gas(std::string_view n, int o, std::string_view in, std::string_view later,
                     std::string_view out) {
  return {n, o, in, later, out, ""};
}
// Settings: a getter has no input, a setter one input of its own type.
constexpr Member getter(std::string_view n, int o, std::string_view type) {
  return {n, o, "", "", type, "", false};
}
constexpr Member setter(std::string_view n, int o, std::string_view type) {
  return {n, o, type, "", type, "", false};
}

}  // namespace rows

// Grouped by family, in the order the families list them.
inline constexpr std::array<Member, 368> kMembers = {{
    // Two real inputs, one real output.
    rows::two_inputs("kvrCP1PT", 108, "t"),
    rows::two_inputs("kvrCP2PT", 117, "t"),
    rows::two_inputs("kvrCP3PT", 136, "t"),
    rows::two_inputs("kvrCP5PT", 146, "t"),
    rows::two_inputs("kvrCPMSPT", 89, "t"),
    rows::two_inputs("kvrCPPT", 7, "t"),
    rows::two_inputs("kvrCV1PT", 109, "t"),
    rows::two_inputs("kvrCV2PT", 118, "t"),
    rows::two_inputs("kvrCV3PT", 137, "t"),
    rows::two_inputs("kvrCV5PT", 147, "t"),
    rows::two_inputs("kvrCVMSPT", 90, "t"),
    rows::two_inputs("kvrCVPT", 8, "t"),
    rows::two_inputs("kvrD1PT", 316, "t"),
    rows::two_inputs("kvrD2PT", 317, "t"),
    rows::two_inputs("kvrD3PT", 318, "t"),
    rows::two_inputs("kvrD5PT", 319, "t"),
    rows::two_inputs("kvrDPT", 315, "t"),
    rows::two_inputs("kvrDCPT", 312, "t"),
    rows::two_inputs("kvrDDDHPPT", 336, "t"),
    rows::two_inputs("kvrDDDPHPT", 331, "t"),
    rows::two_inputs("kvrDYNVISMSPT", 93, "t"),
    rows::two_inputs("kvrDYNVISPT", 12, "t"),
    rows::two_inputs("kvrH1PT", 107, "t"),
    rows::two_inputs("kvrH2PT", 116, "t"),
    rows::two_inputs("kvrH3PT", 135, "t"),
    rows::two_inputs("kvrH5PT", 145, "t"),
    rows::two_inputs("kvrHMSPT", 88, "t"),
    rows::two_inputs("kvrHPT", 6, "t"),
    rows::two_inputs("kvrJOULETHOMPSON1PT", 111, "t"),
    rows::two_inputs("kvrJOULETHOMPSON2PT", 120, "t"),
    rows::two_inputs("kvrJOULETHOMPSON3PT", 140, "t"),
    rows::two_inputs("kvrJOULETHOMPSON5PT", 149, "t"),
    rows::two_inputs("kvrJOULETHOMPSONMSPT", 97, "t"),
    rows::two_inputs("kvrJOULETHOMPSONPT", 10, "t"),
    rows::two_inputs("kvrKINVISMSPT", 95, "t"),
    rows::two_inputs("kvrKINVISPT", 14, "t"),
    rows::two_inputs("kvrKMSPT", 96, "t"),
    rows::two_inputs("kvrKPT", 15, "t"),
    rows::two_inputs("kvrPKWPT", 311, "t"),
    rows::two_inputs("kvrPRANDTLEMSPT", 94, "t"),
    rows::two_inputs("kvrPRANDTLEPT", 13, "t"),
    rows::two_inputs("kvrR3PT", 124, "t"),
    rows::two_inputs("kvrS1PT", 106, "t"),
    rows::two_inputs("kvrS2PT", 115, "t"),
    rows::two_inputs("kvrS3PT", 134, "t"),
    rows::two_inputs("kvrS5PT", 144, "t"),
    rows::two_inputs("kvrSMSPT", 87, "t"),
    rows::two_inputs("kvrSPT", 5, "t"),
    rows::two_inputs("kvrTHERMCONDMSPT", 92, "t"),
    rows::two_inputs("kvrTHERMCONDPT", 11, "t"),
    rows::two_inputs("kvrU1PT", 105, "t"),
    rows::two_inputs("kvrU2PT", 114, "t"),
    rows::two_inputs("kvrU3PT", 133, "t"),
    rows::two_inputs("kvrU5PT", 143, "t"),
    rows::two_inputs("kvrUMSPT", 86, "t"),
    rows::two_inputs("kvrUPT", 4, "t"),
    rows::two_inputs("kvrV1PT", 104, "t"),
    rows::two_inputs("kvrV2PT", 113, "t"),
    rows::two_inputs("kvrV3PT", 132, "t"),
    rows::two_inputs("kvrV5PT", 142, "t"),
    rows::two_inputs("kvrVMSPT", 85, "t"),
    rows::two_inputs("kvrVPT", 3, "t"),
    rows::two_inputs("kvrW1PT", 110, "t"),
    rows::two_inputs("kvrW2PT", 119, "t"),
    rows::two_inputs("kvrW3PT", 138, "t"),
    rows::two_inputs("kvrW5PT", 148, "t"),
    rows::two_inputs("kvrWMSPT", 91, "t"),
    rows::two_inputs("kvrWPT", 9, "t"),
    rows::two_inputs("kvrCP3RT", 128, "t"),
    rows::two_inputs("kvrCV3RT", 129, "t"),
    rows::two_inputs("kvrDCRT", 310, "t"),
    rows::two_inputs("kvrDYNVISRT", 103, "t"),
    rows::two_inputs("kvrH3RT", 127, "t"),
    rows::two_inputs("kvrJOULETHOMPSON3RT", 139, "t"),
    rows::two_inputs("kvrP3RT", 122, "t"),
    rows::two_inputs("kvrPKWRT", 309, "t"),
    rows::two_inputs("kvrS3RT", 126, "t"),
    rows::two_inputs("kvrTHERMCONDRT", 102, "t"),
    rows::two_inputs("kvrU3RT", 125, "t"),
    rows::two_inputs("kvrW3RT", 130, "t"),
    rows::two_inputs("kvrCPPH", 34, "h"),
    rows::two_inputs("kvrCVPH", 35, "h"),
    rows::two_inputs("kvrDDDHPPH", 338, "h"),
    rows::two_inputs("kvrDDDPHPH", 333, "h"),
    rows::two_inputs("kvrDYNVISPH", 38, "h"),
    rows::two_inputs("kvrJOULETHOMPSONPH", 37, "h"),
    rows::two_inputs("kvrKINVISPH", 39, "h"),
    rows::two_inputs("kvrKPH", 41, "h"),
    rows::two_inputs("kvrPRANDTLEPH", 40, "h"),
    rows::two_inputs("kvrSPH", 33, "h"),
    rows::two_inputs("kvrT1PH", 151, "h"),
    rows::two_inputs("kvrT2APH", 153, "h"),
    rows::two_inputs("kvrT2BPH", 155, "h"),
    rows::two_inputs("kvrT2CPH", 157, "h"),
    rows::two_inputs("kvrT2PH", 159, "h"),
    rows::two_inputs("kvrT3PH", 161, "h"),
    rows::two_inputs("kvrT5PH", 163, "h"),
    rows::two_inputs("kvrTHERMCONDPH", 42, "h"),
    rows::two_inputs("kvrTPH", 29, "h"),
    rows::two_inputs("kvrUPH", 31, "h"),
    rows::two_inputs("kvrV3PH", 278, "h"),
    rows::two_inputs("kvrVPH", 32, "h"),
    rows::two_inputs("kvrWPH", 36, "h"),
    rows::two_inputs("kvrXPH", 301, "h"),
    rows::two_inputs("kvrT3RH", 293, "h"),
    rows::two_inputs("kvrCPPS", 46, "s"),
    rows::two_inputs("kvrCVPS", 47, "s"),
    rows::two_inputs("kvrDYNVISPS", 50, "s"),
    rows::two_inputs("kvrHPS", 45, "s"),
    rows::two_inputs("kvrJOULETHOMPSONPS", 49, "s"),
    rows::two_inputs("kvrKINVISPS", 51, "s"),
    rows::two_inputs("kvrKPS", 53, "s"),
    rows::two_inputs("kvrPRANDTLEPS", 52, "s"),
    rows::two_inputs("kvrT1PS", 152, "s"),
    rows::two_inputs("kvrT2APS", 154, "s"),
    rows::two_inputs("kvrT2BPS", 156, "s"),
    rows::two_inputs("kvrT2CPS", 158, "s"),
    rows::two_inputs("kvrT2PS", 160, "s"),
    rows::two_inputs("kvrT3PS", 162, "s"),
    rows::two_inputs("kvrT5PS", 164, "s"),
    rows::two_inputs("kvrTHERMCONDPS", 54, "s"),
    rows::two_inputs("kvrTPS", 30, "s"),
    rows::two_inputs("kvrUPS", 43, "s"),
    rows::two_inputs("kvrV3PS", 279, "s"),
    rows::two_inputs("kvrVPS", 44, "s"),
    rows::two_inputs("kvrWPS", 48, "s"),
    rows::two_inputs("kvrXPS", 302, "s"),
    rows::two_inputs("kvrCPHS", 284, "s"),
    rows::two_inputs("kvrCVHS", 285, "s"),
    rows::two_inputs("kvrDYNVISHS", 289, "s"),
    rows::two_inputs("kvrJOULETHOMPSONHS", 287, "s"),
    rows::two_inputs("kvrKHS", 292, "s"),
    rows::two_inputs("kvrKINVISHS", 291, "s"),
    rows::two_inputs("kvrP1HS", 254, "s"),
    rows::two_inputs("kvrP2HS", 256, "s"),
    rows::two_inputs("kvrP3HS", 258, "s"),
    rows::two_inputs("kvrP5HS", 272, "s"),
    rows::two_inputs("kvrPB23HS", 269, "s"),
    rows::two_inputs("kvrPHS", 262, "s"),
    rows::two_inputs("kvrPRANDTLEHS", 290, "s"),
    rows::two_inputs("kvrT1HS", 255, "s"),
    rows::two_inputs("kvrT2HS", 257, "s"),
    rows::two_inputs("kvrT3HS", 259, "s"),
    rows::two_inputs("kvrT5HS", 273, "s"),
    rows::two_inputs("kvrTB23HS", 268, "s"),
    rows::two_inputs("kvrTHERMCONDHS", 288, "s"),
    rows::two_inputs("kvrTHS", 263, "s"),
    rows::two_inputs("kvrTSHS", 271, "s"),
    rows::two_inputs("kvrUHS", 283, "s"),
    rows::two_inputs("kvrV3HS", 267, "s"),
    rows::two_inputs("kvrVHS", 282, "s"),
    rows::two_inputs("kvrWHS", 286, "s"),
    rows::two_inputs("kvrXHS", 300, "s"),
    rows::two_inputs("kvrCPSTX", 207, "x"),
    rows::two_inputs("kvrCVSTX", 208, "x"),
    rows::two_inputs("kvrDSTX", 322, "x"),
    rows::two_inputs("kvrDYNVISSTX", 212, "x"),
    rows::two_inputs("kvrHSTX", 206, "x"),
    rows::two_inputs("kvrJOULETHOMPSONSTX", 210, "x"),
    rows::two_inputs("kvrKINVISSTX", 214, "x"),
    rows::two_inputs("kvrKSTX", 215, "x"),
    rows::two_inputs("kvrPRANDTLESTX", 213, "x"),
    rows::two_inputs("kvrSSTX", 205, "x"),
    rows::two_inputs("kvrTHERMCONDSTX", 211, "x"),
    rows::two_inputs("kvrUSTX", 204, "x"),
    rows::two_inputs("kvrVSTX", 203, "x"),
    rows::two_inputs("kvrWSTX", 209, "x"),
    rows::two_inputs("kvrXSTCP", 220, "Cp"),
    rows::two_inputs("kvrXSTCV", 221, "Cv"),
    rows::two_inputs("kvrXSTD", 323, "r"),
    rows::two_inputs("kvrXSTDYNVIS", 225, "dv"),
    rows::two_inputs("kvrXSTH", 219, "h"),
    rows::two_inputs("kvrXSTJOULETHOMPSON", 223, "jt"),
    rows::two_inputs("kvrXSTK", 228, "k"),
    rows::two_inputs("kvrXSTKINVIS", 226, "kv"),
    rows::two_inputs("kvrXSTPRANDTLE", 227, "pr"),
    rows::two_inputs("kvrXSTS", 218, "s"),
    rows::two_inputs("kvrXSTTHERMCOND", 224, "tc"),
    rows::two_inputs("kvrXSTU", 217, "u"),
    rows::two_inputs("kvrXSTV", 216, "v"),
    rows::two_inputs("kvrXSTW", 222, "w"),
    // One real input, one real output.
    rows::one_input("kvrCPSST", 180),
    rows::one_input("kvrCPSWT", 181),
    rows::one_input("kvrCVSST", 182),
    rows::one_input("kvrCVSWT", 183),
    rows::one_input("kvrCVDPSST", 184),
    rows::one_input("kvrCVDPSWT", 185),
    rows::one_input("kvrDSST", 320),
    rows::one_input("kvrDSWT", 321),
    rows::one_input("kvrDDDHPSST", 334),
    rows::one_input("kvrDDDHPSWT", 335),
    rows::one_input("kvrDDDPHSST", 329),
    rows::one_input("kvrDDDPHSWT", 330),
    rows::one_input("kvrDYNVISSST", 192),
    rows::one_input("kvrDYNVISSWT", 193),
    rows::one_input("kvrHSST", 178),
    rows::one_input("kvrHSWT", 179),
    rows::one_input("kvrJOULETHOMPSONSST", 188),
    rows::one_input("kvrJOULETHOMPSONSWT", 189),
    rows::one_input("kvrKSST", 198),
    rows::one_input("kvrKSWT", 199),
    rows::one_input("kvrKINVISSST", 196),
    rows::one_input("kvrKINVISSWT", 197),
    rows::one_input("kvrPRANDTLESST", 194),
    rows::one_input("kvrPRANDTLESWT", 195),
    rows::one_input("kvrROUGHRSST", 251),
    rows::one_input("kvrROUGHRSWT", 252),
    rows::one_input("kvrSSST", 176),
    rows::one_input("kvrSSWT", 177),
    rows::one_input("kvrTHERMCONDSST", 190),
    rows::one_input("kvrTHERMCONDSWT", 191),
    rows::one_input("kvrUSST", 174),
    rows::one_input("kvrUSWT", 175),
    rows::one_input("kvrVSST", 172),
    rows::one_input("kvrVSWT", 173),
    rows::one_input("kvrWSST", 186),
    rows::one_input("kvrWSWT", 187),
    rows::one_input("kvrDPDTST", 170),
    rows::one_input("kvrH2B2CP", 166),
    rows::one_input("kvrHB13S", 270),
    rows::one_input("kvrP23T", 98),
    rows::one_input("kvrP2B2CH", 165),
    rows::one_input("kvrPMELTIT", 305),
    rows::one_input("kvrPST", 169),
    rows::one_input("kvrPSUBT", 304),
    rows::one_input("kvrROUGHHSSS", 265),
    rows::one_input("kvrROUGHHSWS", 266),
    rows::one_input("kvrRST", 200),
    rows::one_input("kvrSURFTENT", 1),
    rows::one_input("kvrT23P", 99),
    rows::one_input("kvrTSP", 171),
    // Three real inputs, one real output.
    rows::three_inputs("kvrCPPTX", 20, "t x"),
    rows::three_inputs("kvrCVPTX", 21, "t x"),
    rows::three_inputs("kvrDPTX", 324, "t x"),
    rows::three_inputs("kvrDDDHPPTX", 337, "t x"),
    rows::three_inputs("kvrDDDPHPTX", 332, "t x"),
    rows::three_inputs("kvrDYNVISPTX", 25, "t x"),
    rows::three_inputs("kvrHPTX", 19, "t x"),
    rows::three_inputs("kvrJOULETHOMPSONPTX", 23, "t x"),
    rows::three_inputs("kvrKPTX", 28, "t x"),
    rows::three_inputs("kvrKINVISPTX", 27, "t x"),
    rows::three_inputs("kvrPRANDTLEPTX", 26, "t x"),
    rows::three_inputs("kvrSPTX", 18, "t x"),
    rows::three_inputs("kvrTHERMCONDPTX", 24, "t x"),
    rows::three_inputs("kvrUPTX", 17, "t x"),
    rows::three_inputs("kvrVPTX", 16, "t x"),
    rows::three_inputs("kvrWPTX", 22, "t x"),
    rows::three_inputs("kvrR3PTR0", 123, "t r0"),
    rows::three_inputs("kvrRIPTL", 328, "t wavelength"),
    rows::three_inputs("kvrRIRTL", 327, "t wavelength"),
    // Expansion processes: four or five real inputs.
    rows::expansion_ptpeff("kvrCPEXPANSIONPTPEFF", 60),
    rows::expansion_ptxpeff("kvrCPEXPANSIONPTXPEFF", 74),
    rows::expansion_ptpeff("kvrCVEXPANSIONPTPEFF", 61),
    rows::expansion_ptxpeff("kvrCVEXPANSIONPTXPEFF", 75),
    rows::expansion_ptpeff("kvrDYNVISEXPANSIONPTPEFF", 65),
    rows::expansion_ptxpeff("kvrDYNVISEXPANSIONPTXPEFF", 79),
    rows::expansion_ptpeff("kvrHEXPANSIONPTPEFF", 58),
    rows::expansion_ptxpeff("kvrHEXPANSIONPTXPEFF", 72),
    rows::expansion_ptpeff("kvrJOULETHOMPSONEXPANSIONPTPEFF", 68),
    rows::expansion_ptxpeff("kvrJOULETHOMPSONEXPANSIONPTXPEFF", 82),
    rows::expansion_ptpeff("kvrKEXPANSIONPTPEFF", 67),
    rows::expansion_ptxpeff("kvrKEXPANSIONPTXPEFF", 81),
    rows::expansion_ptpeff("kvrKINVISEXPANSIONPTPEFF", 64),
    rows::expansion_ptxpeff("kvrKINVISEXPANSIONPTXPEFF", 78),
    rows::expansion_ptpeff("kvrPRANDTLEEXPANSIONPTPEFF", 66),
    rows::expansion_ptxpeff("kvrPRANDTLEEXPANSIONPTXPEFF", 80),
    rows::expansion_ptpeff("kvrSEXPANSIONPTPEFF", 59),
    rows::expansion_ptxpeff("kvrSEXPANSIONPTXPEFF", 73),
    rows::expansion_ptpeff("kvrTEXPANSIONPTPEFF", 55),
    rows::expansion_ptxpeff("kvrTEXPANSIONPTXPEFF", 69),
    rows::expansion_ptpeff("kvrTHERMCONDEXPANSIONPTPEFF", 63),
    rows::expansion_ptxpeff("kvrTHERMCONDEXPANSIONPTXPEFF", 77),
    rows::expansion_ptpeff("kvrUEXPANSIONPTPEFF", 57),
    rows::expansion_ptxpeff("kvrUEXPANSIONPTXPEFF", 71),
    rows::expansion_ptpeff("kvrVEXPANSIONPTPEFF", 56),
    rows::expansion_ptxpeff("kvrVEXPANSIONPTXPEFF", 70),
    rows::expansion_ptpeff("kvrWEXPANSIONPTPEFF", 62),
    rows::expansion_ptxpeff("kvrWEXPANSIONPTXPEFF", 76),
    rows::expansion_ptpeff("kvrXEXPANSIONPTPEFF", 84),
    rows::expansion_ptxpeff("kvrXEXPANSIONPTXPEFF", 83),
    // Integer codes from two real inputs.
    rows::integer_code("kvrPHASESTATEPT", 253, "t"),
    rows::integer_code("kvrWATERSTATEAREA", 100, "t"),
    rows::integer_code("kvrWATERSTATEAREA2", 101, "t"),
    rows::integer_code("kvrWATERSTATEAREAHS", 264, "s"),
    rows::integer_code("kvrWATERSTATEAREAPH", 167, "h"),
    rows::integer_code("kvrWATERSTATEAREAPS", 168, "s"),
    // Returned value plus two results written through pointers.
    rows::inverse_pair("kvrPT1HS", 274, "s", "p t"),
    rows::inverse_pair("kvrPT1RH", 294, "h", "p t"),
    rows::inverse_pair("kvrPT2HS", 275, "s", "p t"),
    rows::inverse_pair("kvrPT2RH", 295, "h", "p t"),
    rows::inverse_pair("kvrPT3HS", 281, "s", "p t"),
    rows::inverse_pair("kvrPT5HS", 276, "s", "p t"),
    rows::inverse_pair("kvrPT5RH", 296, "h", "p t"),
    rows::inverse_pair("kvrPTHS", 277, "s", "p t"),
    rows::inverse_pair("kvrRT3HS", 280, "s", "r t"),
    rows::inverse_pair("kvrTXSHS", 297, "s", "t x"),
    // Returned value plus fourteen results written through pointers.
    rows::property_set_two_inputs("kvrVUSHCVWDERPT1PT", 112, "t"),
    rows::property_set_two_inputs("kvrVUSHCVWDERPT2PT", 121, "t"),
    rows::property_set_two_inputs("kvrVUSHCVWDERPT3PT", 141, "t"),
    rows::property_set_two_inputs("kvrVUSHCVWDERPT3RT", 131, "t"),
    rows::property_set_two_inputs("kvrVUSHCVWDERPT5PT", 150, "t"),
    rows::property_set_two_inputs("kvrVUSHCVWDERPTMSPT", 314, "t"),
    rows::property_set_two_inputs("kvrVUSHCVWDERPTPT", 2, "t"),
    rows::property_set_one_input("kvrVUSHCVWDERPTSST", 202),
    rows::property_set_one_input("kvrVUSHCVWDERPTSWT", 201),
    // Gas-mixture registry: integer results.
    rows::gas("kvrgNEWID", 435, "", "", "i"),
    rows::gas("kvrgGASESCOUNT", 440, "", "", "i"),
    rows::gas("kvrgDELETEGASES", 439, "", "", "i"),
    rows::gas("kvrgNEWIDGS", 437, "S", "", "i"),
    rows::gas("kvrgNEWIDNAME", 436, "S", "", "i"),
    rows::gas("kvrgIDNAME", 434, "S", "", "i"),
    rows::gas("kvrgADDGASM", 441, "iid", "id_source mass", "i"),
    rows::gas("kvrgADDGASV", 442, "iid", "id_source volume", "i"),
    rows::gas("kvrgDELETEGASID", 438, "i", "", "i"),
    // Gas properties by mixture identifier.
    rows::gas("kvrgCPIDT", 400, "id", "t", "d"),
    rows::gas("kvrgCVIDT", 408, "id", "t", "d"),
    rows::gas("kvrgHIDT", 402, "id", "t", "d"),
    rows::gas("kvrgSIDT", 404, "id", "t", "d"),
    rows::gas("kvrgUIDT", 410, "id", "t", "d"),
    rows::gas("kvrgVIDT", 416, "id", "t", "d"),
    rows::gas("kvrgTIDH", 420, "id", "h", "d"),
    rows::gas("kvrgTIDS", 422, "id", "s", "d"),
    rows::gas("kvrgPIDTS", 426, "idd", "t s", "d"),
    rows::gas("kvrgSIDPT", 406, "idd", "p t", "d"),
    rows::gas("kvrgTIDPS", 424, "idd", "p s", "d"),
    rows::gas("kvrgVIDPT", 418, "idd", "p t", "d"),
    rows::gas("kvrgGCID", 414, "i", "", "d"),
    rows::gas("kvrgMMID", 412, "i", "", "d"),
    rows::gas("kvrgMFIDID", 433, "ii", "id_looked_for", "d"),
    rows::gas("kvrgVFIDID", 432, "ii", "id_looked_for", "d"),
    // Gas properties by gas specification text.
    rows::gas("kvrgCPGST", 401, "Sd", "t", "d"),
    rows::gas("kvrgCVGST", 409, "Sd", "t", "d"),
    rows::gas("kvrgHGST", 403, "Sd", "t", "d"),
    rows::gas("kvrgSGST", 405, "Sd", "t", "d"),
    rows::gas("kvrgUGST", 411, "Sd", "t", "d"),
    rows::gas("kvrgVGST", 417, "Sd", "t", "d"),
    rows::gas("kvrgTGSH", 421, "Sd", "h", "d"),
    rows::gas("kvrgTGSS", 423, "Sd", "s", "d"),
    rows::gas("kvrgPGSTS", 427, "Sdd", "t s", "d"),
    rows::gas("kvrgSGSPT", 407, "Sdd", "p t", "d"),
    rows::gas("kvrgTGSPS", 425, "Sdd", "p s", "d"),
    rows::gas("kvrgVGSPT", 419, "Sdd", "p t", "d"),
    rows::gas("kvrgGCGS", 415, "S", "", "d"),
    rows::gas("kvrgMMGS", 413, "S", "", "d"),
    rows::gas("kvrgMFGSGS", 431, "SS", "gas_spec_looked_for", "d"),
    rows::gas("kvrgVFGSGS", 430, "SS", "gas_spec_looked_for", "d"),
    // Settings and diagnostics.
    rows::getter("kvrGETABSOLUTEGASCONSTANT", 303, "d"),
    rows::getter("kvrGETDELTAPRESSURE", 245, "d"),
    rows::setter("kvrSETDELTAPRESSURE", 244, "d"),
    rows::getter("kvrGETDELTATS", 241, "d"),
    rows::setter("kvrSETDELTATS", 240, "d"),
    rows::getter("kvrGETINITSTEAMDENSITY", 249, "d"),
    rows::setter("kvrSETINITSTEAMDENSITY", 248, "d"),
    rows::getter("kvrGETINITWATERDENSITY", 247, "d"),
    rows::setter("kvrSETINITWATERDENSITY", 246, "d"),
    rows::getter("kvrGETTOLERANCE", 230, "d"),
    rows::setter("kvrSETTOLERANCE", 229, "d"),
    rows::getter("kvrGETKVRVERSION", 250, "d"),
    rows::getter("kvrGETCHECKRANGEMODE", 234, "i"),
    rows::setter("kvrSETCHECKRANGEMODE", 233, "i"),
    rows::getter("kvrGETLASTERROR", 236, "i"),
    rows::setter("kvrSETLASTERROR", 235, "i"),
    rows::getter("kvrGETMAXITERATION", 243, "i"),
    rows::setter("kvrSETMAXITERATION", 242, "i"),
    rows::getter("kvrGETTOLERANCEMODE", 232, "i"),
    rows::setter("kvrSETTOLERANCEMODE", 231, "i"),
    rows::getter("kvrgGETCALCDISSMODE", 307, "i"),
    rows::setter("kvrgSETCALCDISSMODE", 306, "i"),
}};

// The gateway table: row i (from 1) is kGatewayOrder[i - 1].
inline constexpr std::array<std::string_view, 368> kGatewayOrder = {{
    "kvrCP1PT", "kvrCP2PT", "kvrCP3PT", "kvrCP3RT",
    "kvrCP5PT", "kvrCPEXPANSIONPTPEFF", "kvrCPEXPANSIONPTXPEFF", "kvrCPHS",
    "kvrCPMSPT", "kvrCPPH", "kvrCPPS", "kvrCPPT",
    "kvrCPPTX", "kvrCPSST", "kvrCPSTX", "kvrCPSWT",
    "kvrCV1PT", "kvrCV2PT", "kvrCV3PT", "kvrCV3RT",
    "kvrCV5PT", "kvrCVDPSST", "kvrCVDPSWT", "kvrCVEXPANSIONPTPEFF",
    "kvrCVEXPANSIONPTXPEFF", "kvrCVHS", "kvrCVMSPT", "kvrCVPH",
    "kvrCVPS", "kvrCVPT", "kvrCVPTX", "kvrCVSST",
    "kvrCVSTX", "kvrCVSWT", "kvrD1PT", "kvrD2PT",
    "kvrD3PT", "kvrD5PT", "kvrDCPT", "kvrDCRT",
    "kvrDDDHPPH", "kvrDDDHPPT", "kvrDDDHPPTX", "kvrDDDHPSST",
    "kvrDDDHPSWT", "kvrDDDPHPH", "kvrDDDPHPT", "kvrDDDPHPTX",
    "kvrDDDPHSST", "kvrDDDPHSWT", "kvrDPDTST", "kvrDPT",
    "kvrDPTX", "kvrDSST", "kvrDSTX", "kvrDSWT",
    "kvrDYNVISEXPANSIONPTPEFF", "kvrDYNVISEXPANSIONPTXPEFF", "kvrDYNVISHS", "kvrDYNVISMSPT",
    "kvrDYNVISPH", "kvrDYNVISPS", "kvrDYNVISPT", "kvrDYNVISPTX",
    "kvrDYNVISRT", "kvrDYNVISSST", "kvrDYNVISSTX", "kvrDYNVISSWT",
    "kvrgADDGASM", "kvrgADDGASV", "kvrgCPGST", "kvrgCPIDT",
    "kvrgCVGST", "kvrgCVIDT", "kvrgDELETEGASES", "kvrgDELETEGASID",
    "kvrGETABSOLUTEGASCONSTANT", "kvrGETCHECKRANGEMODE", "kvrGETDELTAPRESSURE", "kvrGETDELTATS",
    "kvrGETINITSTEAMDENSITY", "kvrGETINITWATERDENSITY", "kvrGETKVRVERSION", "kvrGETLASTERROR",
    "kvrGETMAXITERATION", "kvrGETTOLERANCE", "kvrGETTOLERANCEMODE", "kvrgGASESCOUNT",
    "kvrgGCGS", "kvrgGCID", "kvrgGETCALCDISSMODE", "kvrgHGST",
    "kvrgHIDT", "kvrgIDNAME", "kvrgMFGSGS", "kvrgMFIDID",
    "kvrgMMGS", "kvrgMMID", "kvrgNEWID", "kvrgNEWIDGS",
    "kvrgNEWIDNAME", "kvrgPGSTS", "kvrgPIDTS", "kvrgSETCALCDISSMODE",
    "kvrgSGSPT", "kvrgSGST", "kvrgSIDPT", "kvrgSIDT",
    "kvrgTGSH", "kvrgTGSPS", "kvrgTGSS", "kvrgTIDH",
    "kvrgTIDPS", "kvrgTIDS", "kvrgUGST", "kvrgUIDT",
    "kvrgVFGSGS", "kvrgVFIDID", "kvrgVGSPT", "kvrgVGST",
    "kvrgVIDPT", "kvrgVIDT", "kvrH1PT", "kvrH2B2CP",
    "kvrH2PT", "kvrH3PT", "kvrH3RT", "kvrH5PT",
    "kvrHB13S", "kvrHEXPANSIONPTPEFF", "kvrHEXPANSIONPTXPEFF", "kvrHMSPT",
    "kvrHPS", "kvrHPT", "kvrHPTX", "kvrHSST",
    "kvrHSTX", "kvrHSWT", "kvrJOULETHOMPSON1PT", "kvrJOULETHOMPSON2PT",
    "kvrJOULETHOMPSON3PT", "kvrJOULETHOMPSON3RT", "kvrJOULETHOMPSON5PT", "kvrJOULETHOMPSONEXPANSIONPTPEFF",
    "kvrJOULETHOMPSONEXPANSIONPTXPEFF", "kvrJOULETHOMPSONHS", "kvrJOULETHOMPSONMSPT", "kvrJOULETHOMPSONPH",
    "kvrJOULETHOMPSONPS", "kvrJOULETHOMPSONPT", "kvrJOULETHOMPSONPTX", "kvrJOULETHOMPSONSST",
    "kvrJOULETHOMPSONSTX", "kvrJOULETHOMPSONSWT", "kvrKEXPANSIONPTPEFF", "kvrKEXPANSIONPTXPEFF",
    "kvrKHS", "kvrKINVISEXPANSIONPTPEFF", "kvrKINVISEXPANSIONPTXPEFF", "kvrKINVISHS",
    "kvrKINVISMSPT", "kvrKINVISPH", "kvrKINVISPS", "kvrKINVISPT",
    "kvrKINVISPTX", "kvrKINVISSST", "kvrKINVISSTX", "kvrKINVISSWT",
    "kvrKMSPT", "kvrKPH", "kvrKPS", "kvrKPT",
    "kvrKPTX", "kvrKSST", "kvrKSTX", "kvrKSWT",
    "kvrP1HS", "kvrP23T", "kvrP2B2CH", "kvrP2HS",
    "kvrP3HS", "kvrP3RT", "kvrP5HS", "kvrPB23HS",
    "kvrPHASESTATEPT", "kvrPHS", "kvrPKWPT", "kvrPKWRT",
    "kvrPMELTIT", "kvrPRANDTLEEXPANSIONPTPEFF", "kvrPRANDTLEEXPANSIONPTXPEFF", "kvrPRANDTLEHS",
    "kvrPRANDTLEMSPT", "kvrPRANDTLEPH", "kvrPRANDTLEPS", "kvrPRANDTLEPT",
    "kvrPRANDTLEPTX", "kvrPRANDTLESST", "kvrPRANDTLESTX", "kvrPRANDTLESWT",
    "kvrPST", "kvrPSUBT", "kvrPT1HS", "kvrPT1RH",
    "kvrPT2HS", "kvrPT2RH", "kvrPT3HS", "kvrPT5HS",
    "kvrPT5RH", "kvrPTHS", "kvrR3PT", "kvrR3PTR0",
    "kvrRIPTL", "kvrRIRTL", "kvrROUGHHSSS", "kvrROUGHHSWS",
    "kvrROUGHRSST", "kvrROUGHRSWT", "kvrRST", "kvrRT3HS",
    "kvrS1PT", "kvrS2PT", "kvrS3PT", "kvrS3RT",
    "kvrS5PT", "kvrSETCHECKRANGEMODE", "kvrSETDELTAPRESSURE", "kvrSETDELTATS",
    "kvrSETINITSTEAMDENSITY", "kvrSETINITWATERDENSITY", "kvrSETLASTERROR", "kvrSETMAXITERATION",
    "kvrSETTOLERANCE", "kvrSETTOLERANCEMODE", "kvrSEXPANSIONPTPEFF", "kvrSEXPANSIONPTXPEFF",
    "kvrSMSPT", "kvrSPH", "kvrSPT", "kvrSPTX",
    "kvrSSST", "kvrSSTX", "kvrSSWT", "kvrSURFTENT",
    "kvrT1HS", "kvrT1PH", "kvrT1PS", "kvrT23P",
    "kvrT2APH", "kvrT2APS", "kvrT2BPH", "kvrT2BPS",
    "kvrT2CPH", "kvrT2CPS", "kvrT2HS", "kvrT2PH",
    "kvrT2PS", "kvrT3HS", "kvrT3PH", "kvrT3PS",
    "kvrT3RH", "kvrT5HS", "kvrT5PH", "kvrT5PS",
    "kvrTB23HS", "kvrTEXPANSIONPTPEFF", "kvrTEXPANSIONPTXPEFF", "kvrTHERMCONDEXPANSIONPTPEFF",
    "kvrTHERMCONDEXPANSIONPTXPEFF", "kvrTHERMCONDHS", "kvrTHERMCONDMSPT", "kvrTHERMCONDPH",
    "kvrTHERMCONDPS", "kvrTHERMCONDPT", "kvrTHERMCONDPTX", "kvrTHERMCONDRT",
    "kvrTHERMCONDSST", "kvrTHERMCONDSTX", "kvrTHERMCONDSWT", "kvrTHS",
    "kvrTPH", "kvrTPS", "kvrTSHS", "kvrTSP",
    "kvrTXSHS", "kvrU1PT", "kvrU2PT", "kvrU3PT",
    "kvrU3RT", "kvrU5PT", "kvrUEXPANSIONPTPEFF", "kvrUEXPANSIONPTXPEFF",
    "kvrUHS", "kvrUMSPT", "kvrUPH", "kvrUPS",
    "kvrUPT", "kvrUPTX", "kvrUSST", "kvrUSTX",
    "kvrUSWT", "kvrV1PT", "kvrV2PT", "kvrV3HS",
    "kvrV3PH", "kvrV3PS", "kvrV3PT", "kvrV5PT",
    "kvrVEXPANSIONPTPEFF", "kvrVEXPANSIONPTXPEFF", "kvrVHS", "kvrVMSPT",
    "kvrVPH", "kvrVPS", "kvrVPT", "kvrVPTX",
    "kvrVSST", "kvrVSTX", "kvrVSWT", "kvrVUSHCVWDERPT1PT",
    "kvrVUSHCVWDERPT2PT", "kvrVUSHCVWDERPT3PT", "kvrVUSHCVWDERPT3RT", "kvrVUSHCVWDERPT5PT",
    "kvrVUSHCVWDERPTMSPT", "kvrVUSHCVWDERPTPT", "kvrVUSHCVWDERPTSST", "kvrVUSHCVWDERPTSWT",
    "kvrW1PT", "kvrW2PT", "kvrW3PT", "kvrW3RT",
    "kvrW5PT", "kvrWATERSTATEAREA", "kvrWATERSTATEAREA2", "kvrWATERSTATEAREAHS",
    "kvrWATERSTATEAREAPH", "kvrWATERSTATEAREAPS", "kvrWEXPANSIONPTPEFF", "kvrWEXPANSIONPTXPEFF",
    "kvrWHS", "kvrWMSPT", "kvrWPH", "kvrWPS",
    "kvrWPT", "kvrWPTX", "kvrWSST", "kvrWSTX",
    "kvrWSWT", "kvrXEXPANSIONPTPEFF", "kvrXEXPANSIONPTXPEFF", "kvrXHS",
    "kvrXPH", "kvrXPS", "kvrXSTCP", "kvrXSTCV",
    "kvrXSTD", "kvrXSTDYNVIS", "kvrXSTH", "kvrXSTJOULETHOMPSON",
    "kvrXSTK", "kvrXSTKINVIS", "kvrXSTPRANDTLE", "kvrXSTS",
    "kvrXSTTHERMCOND", "kvrXSTU", "kvrXSTV", "kvrXSTW",
}};

// Ordinals of the property library's error entries.
inline constexpr int kSetLastErrorOrdinal = 235;
inline constexpr int kLastErrorCodeOrdinal = 236;
inline constexpr int kLastErrorTextOrdinal = 237;
inline constexpr int kOrdinalCount = 443;

// The table is in the gateway's order (checked where the recording library
// is built), so a name is found by halving.
constexpr bool gateway_order_sorted() {
  for (std::size_t i = 1; i < kGatewayOrder.size(); ++i) {
    if (!tulkvr6::name_before(kGatewayOrder[i - 1], kGatewayOrder[i])) return false;
  }
  return true;
}

// Row (from 1) of a name in the gateway table, 0 when absent.
constexpr int gateway_row(std::string_view name) {
  return tulkvr6::row_of_name(kGatewayOrder, name, [](std::string_view n) { return n; });
}

// Whether a space-separated list of names holds the member that calls an
// ordinal (kvrGETLASTERROR for the last-error code).
constexpr bool ordinal_named_in(std::string_view names, int ordinal) {
  for (const Member& m : kMembers) {
    if (m.ordinal != ordinal) continue;
    for (std::size_t at = names.find(m.name); at != std::string_view::npos;
         at = names.find(m.name, at + 1)) {
      const std::size_t end = at + m.name.size();
      if ((at == 0 || names[at - 1] == ' ') && (end == names.size() || names[end] == ' ')) return true;
    }
  }
  return false;
}

// Index into kMembers of the member that calls an ordinal, -1 when none.
constexpr int member_of_ordinal(int ordinal) {
  for (std::size_t i = 0; i < kMembers.size(); ++i) {
    if (kMembers[i].ordinal == ordinal) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace gwtest
