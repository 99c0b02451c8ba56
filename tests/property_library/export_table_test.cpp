// The export table holds exactly the ordinals that the toolbox binds (each
// in its member's calling form, which tests/wiring holds at compile time),
// and every entry not built yet fails through the last-error state without
// a number.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "export_access.h"

namespace tulkvr6::testing {
namespace {

// The calling form of a member, read from the type letters of its inputs
// and outputs.
Form form_of(const MemberInfo& member) {
  struct Letters {
    std::string_view inputs, outputs;
    Form form;
  };
  static const Letters forms[] = {
      {"d", "d", Form::d_d},         {"dd", "d", Form::d_dd},
      {"ddd", "d", Form::d_ddd},     {"dddd", "d", Form::d_dddd},
      {"ddddd", "d", Form::d_ddddd}, {"dd", "i", Form::i_dd},
      {"dd", "ddd", Form::d_ddpp},   {"dd", "ddddddddddddddd", Form::d_ddp14},
      {"d", "ddddddddddddddd", Form::d_dp14},
      {"", "i", Form::i_v},          {"S", "i", Form::i_s},
      {"iid", "i", Form::i_iid},     {"i", "i", Form::i_i},
      {"id", "d", Form::d_id},       {"idd", "d", Form::d_idd},
      {"i", "d", Form::d_i},         {"ii", "d", Form::d_ii},
      {"Sd", "d", Form::d_sd},       {"Sdd", "d", Form::d_sdd},
      {"S", "d", Form::d_s},         {"SS", "d", Form::d_ss},
      {"", "d", Form::d_v},
  };
  for (const Letters& letters : forms) {
    if (letters.inputs == member.input_types && letters.outputs == member.output_types) {
      return letters.form;
    }
  }
  throw std::invalid_argument(std::string("no form for ") + member.name);
}

TEST(ExportTable, HoldsExactlyTheBoundOrdinals) {
  std::set<int> expected = {kLastErrorTextOrdinal};
  for (const MemberInfo& member : member_catalog()) expected.insert(member.ordinal);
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

Outcome call_with_sample_arguments(const MemberInfo& member) {
  const Form form = form_of(member);
  const int ordinal = member.ordinal;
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
    case Form::d_dd: return {entry_at<Form::d_dd>(ordinal)(p, t), true};
    case Form::d_d: return {entry_at<Form::d_d>(ordinal)(t), true};
    case Form::d_ddd: return {entry_at<Form::d_ddd>(ordinal)(p, t, x), true};
    case Form::i_dd: return {static_cast<double>(entry_at<Form::i_dd>(ordinal)(p, t)), true};
    default: break;
  }
  ADD_FAILURE() << "no sample call for the form of " << member.name;
  return {0.0, false};
}

// Entries of later work fail with code 7, a text naming their function,
// NaN or -1, and NaN behind every result pointer. Every family computes;
// these members do not yet.
TEST(ExportTable, EntriesNotBuiltYetSayTheyAreNotAvailable) {
  const std::set<std::string_view> members_not_built = {"kvrROUGHHSSS", "kvrROUGHHSWS"};
  std::vector<const MemberInfo*> cases;
  for (const MemberInfo& member : member_catalog()) {
    if (members_not_built.count(member.name) != 0) {
      cases.push_back(&member);
    }
  }
  EXPECT_EQ(cases.size(), members_not_built.size());

  for (const MemberInfo* member : cases) {
    SCOPED_TRACE(member->name);
    const Form form = form_of(*member);
    const Outcome outcome = call_with_sample_arguments(*member);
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
  call1("kvrROUGHHSWS", 3.0);
  EXPECT_EQ(last_error_text(),
            "kvrROUGHHSWS is not available in this version: the boundary equations h'(s) and "
            "h''(s) of the saturation line are not implemented yet");
}

}  // namespace
}  // namespace tulkvr6::testing
