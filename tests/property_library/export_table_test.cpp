// The export table holds exactly the ordinals that the toolbox binds, each in
// the calling form of its family, and every entry not built yet fails
// through the last-error state without a number.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "export_access.h"

namespace tulkvr6::testing {
namespace {

struct FormGroup {
  Form form;
  const char* family;
  std::vector<int> ordinals;
};

// Typed from the member lists of the toolbox's families.
const std::vector<FormGroup>& bound_ordinals() {
  static const std::vector<FormGroup> groups = {
      {Form::d_dd, "two-input property functions",
       {3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  29,  30,  31,  32,
        33,  34,  35,  36,  37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,  48,  49,
        50,  51,  52,  53,  54,  85,  86,  87,  88,  89,  90,  91,  92,  93,  94,  95,  96,
        97,  102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 113, 114, 115, 116, 117, 118,
        119, 120, 122, 124, 125, 126, 127, 128, 129, 130, 132, 133, 134, 135, 136, 137, 138,
        139, 140, 142, 143, 144, 145, 146, 147, 148, 149, 151, 152, 153, 154, 155, 156, 157,
        158, 159, 160, 161, 162, 163, 164, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212,
        213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228, 254,
        255, 256, 257, 258, 259, 262, 263, 267, 268, 269, 271, 272, 273, 278, 279, 282, 283,
        284, 285, 286, 287, 288, 289, 290, 291, 292, 293, 300, 301, 302, 309, 310, 311, 312,
        315, 316, 317, 318, 319, 322, 323, 331, 333, 336, 338}},
      {Form::d_d, "one-input property functions",
       {1,   98,  99,  165, 166, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180,
        181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197,
        198, 199, 200, 251, 252, 265, 266, 270, 304, 305, 320, 321, 329, 330, 334, 335}},
      {Form::d_ddd, "three-input property functions",
       {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 123, 324, 327, 328, 332, 337}},
      {Form::d_dddd, "expansion from (p, t0)",
       {55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 84}},
      {Form::d_ddddd, "expansion from (p, t0, x0)",
       {69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83}},
      {Form::i_dd, "state areas and phase states", {100, 101, 167, 168, 253, 264}},
      {Form::d_ddpp, "two-output inverses", {274, 275, 276, 277, 280, 281, 294, 295, 296, 297}},
      {Form::d_ddp14, "property sets from two inputs", {2, 112, 121, 131, 141, 150, 314}},
      {Form::d_dp14, "property sets from one input", {201, 202}},
      {Form::i_v, "registry without argument", {435, 439, 440}},
      {Form::i_s, "registry by text", {434, 436, 437}},
      {Form::i_iid, "registry adding gas", {441, 442}},
      {Form::i_i, "registry deleting one gas", {438}},
      {Form::d_id, "gas by identifier, one value", {400, 402, 404, 408, 410, 416, 420, 422}},
      {Form::d_idd, "gas by identifier, two values", {406, 418, 424, 426}},
      {Form::d_i, "gas by identifier alone", {412, 414}},
      {Form::d_ii, "gas fraction by identifiers", {432, 433}},
      {Form::d_sd, "gas by text, one value", {401, 403, 405, 409, 411, 417, 421, 423}},
      {Form::d_sdd, "gas by text, two values", {407, 419, 425, 427}},
      {Form::d_s, "gas by text alone", {413, 415}},
      {Form::d_ss, "gas fraction by texts", {430, 431}},
      {Form::d_v, "real getters", {230, 241, 245, 247, 249, 250, 303}},
      {Form::d_d, "real setters", {229, 240, 244, 246, 248}},
      {Form::i_v, "integer getters and the last-error code", {232, 234, 236, 243, 307}},
      {Form::i_i, "integer setters and setting the last error", {231, 233, 235, 242, 306}},
      {Form::s_v, "the last-error text", {237}},
  };
  return groups;
}

TEST(ExportTable, HoldsExactlyTheBoundOrdinals) {
  std::set<int> expected;
  for (const FormGroup& group : bound_ordinals()) {
    for (int ordinal : group.ordinals) {
      EXPECT_TRUE(expected.insert(ordinal).second) << "ordinal " << ordinal << " typed twice";
    }
  }
  EXPECT_EQ(expected.size(), 369u);
  for (int ordinal = 0; ordinal < static_cast<int>(kTulkvr6ExportSlots); ++ordinal) {
    EXPECT_EQ(TULKVR6_EXPORTS[ordinal] != nullptr, expected.count(ordinal) == 1)
        << "ordinal " << ordinal;
  }
}

// What one call with harmless arguments did: its result, and whether the
// result pointers it was given now hold NaN.
struct Outcome {
  double result;
  bool pointers_poisoned;
};

Outcome call_with_sample_arguments(Form form, int ordinal) {
  const double sentinel = 12345.0;
  double out[14];
  for (double& value : out) value = sentinel;
  auto poisoned = [&](int count) {
    for (int i = 0; i < count; ++i) {
      if (!std::isnan(out[i])) return false;
    }
    return true;
  };
  const double p = 10.0, t = 100.0, x = 0.5, eff = 0.8;
  switch (form) {
    case Form::d_dddd:
      return {entry_at<Form::d_dddd>(ordinal)(p, t, 1.0, eff), true};
    case Form::d_ddddd:
      return {entry_at<Form::d_ddddd>(ordinal)(p, t, x, 1.0, eff), true};
    case Form::d_ddpp: {
      const double r = entry_at<Form::d_ddpp>(ordinal)(3000.0, 7.0, &out[0], &out[1]);
      return {r, poisoned(2)};
    }
    case Form::i_v: return {static_cast<double>(entry_at<Form::i_v>(ordinal)()), true};
    case Form::i_s: return {static_cast<double>(entry_at<Form::i_s>(ordinal)("N2")), true};
    case Form::i_iid:
      return {static_cast<double>(entry_at<Form::i_iid>(ordinal)(1, 2, 1.0)), true};
    case Form::i_i: return {static_cast<double>(entry_at<Form::i_i>(ordinal)(1)), true};
    case Form::d_id: return {entry_at<Form::d_id>(ordinal)(1, t), true};
    case Form::d_idd: return {entry_at<Form::d_idd>(ordinal)(1, p, t), true};
    case Form::d_i: return {entry_at<Form::d_i>(ordinal)(1), true};
    case Form::d_ii: return {entry_at<Form::d_ii>(ordinal)(1, 2), true};
    case Form::d_sd: return {entry_at<Form::d_sd>(ordinal)("N2", t), true};
    case Form::d_sdd: return {entry_at<Form::d_sdd>(ordinal)("air", p, t), true};
    case Form::d_s: return {entry_at<Form::d_s>(ordinal)("air"), true};
    case Form::d_ss: return {entry_at<Form::d_ss>(ordinal)("air", "O2"), true};
    case Form::d_dd: return {call2(ordinal, p, t), true};
    case Form::d_d: return {call1(ordinal, t), true};
    case Form::d_ddd: return {call3(ordinal, p, t, x), true};
    case Form::i_dd: return {static_cast<double>(code2(ordinal, p, t)), true};
    default: break;
  }
  ADD_FAILURE() << "no sample call for the form of ordinal " << ordinal;
  return {0.0, false};
}

// Entries of later work fail with code 7, a text naming their function,
// NaN or -1, and NaN behind every result pointer; the families without any
// computed member yet are checked whole.
TEST(ExportTable, EntriesNotBuiltYetSayTheyAreNotAvailable) {
  const std::set<Form> families_not_built = {Form::i_s,   Form::i_iid, Form::d_id,
                                             Form::d_idd, Form::d_i,   Form::d_ii,
                                             Form::d_sd,  Form::d_sdd, Form::d_s,
                                             Form::d_ss};
  std::vector<std::pair<Form, int>> cases;
  for (const FormGroup& group : bound_ordinals()) {
    if (families_not_built.count(group.form) == 0) continue;
    for (int ordinal : group.ordinals) cases.emplace_back(group.form, ordinal);
  }
  // The registry's integer entries and single members of computed families.
  for (int ordinal : {435, 438, 439, 440}) {
    cases.emplace_back(ordinal == 438 ? Form::i_i : Form::i_v, ordinal);
  }
  for (int ordinal : {268, 269, 311}) cases.emplace_back(Form::d_dd, ordinal);  // TB23HS, PB23HS, PKWPT
  for (int ordinal : {1, 270}) cases.emplace_back(Form::d_d, ordinal);        // SURFTENT, HB13S
  cases.emplace_back(Form::d_ddd, 327);                                      // RIRTL

  for (const auto& [form, ordinal] : cases) {
    SCOPED_TRACE("ordinal " + std::to_string(ordinal));
    const Outcome outcome = call_with_sample_arguments(form, ordinal);
    EXPECT_EQ(last_error_code(), 7);
    EXPECT_EQ(last_error_text().rfind("kvr", 0), 0u) << last_error_text();
    EXPECT_NE(last_error_text().find("not available in this version"), std::string::npos);
    const bool integer_result = form == Form::i_v || form == Form::i_s || form == Form::i_iid ||
                                form == Form::i_i || form == Form::i_dd;
    if (integer_result) {
      EXPECT_EQ(outcome.result, -1.0);
    } else {
      EXPECT_TRUE(std::isnan(outcome.result));
    }
    EXPECT_TRUE(outcome.pointers_poisoned);
  }
}

TEST(ExportTable, NotAvailableTextNamesTheFunctionAndWhatIsMissing) {
  call2(268, 2600.0, 5.1);
  EXPECT_EQ(last_error_text(),
            "kvrTB23HS is not available in this version: the backward equations of IF97 and "
            "its supplementary releases are not implemented yet");
}

}  // namespace
}  // namespace tulkvr6::testing
