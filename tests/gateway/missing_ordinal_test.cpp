// A property library that lacks some entries: a member that needs one of
// them reports it, naming its ordinal, and calls nothing; the others work.
// Built once per set of members whose entries are missing
// (GWTEST_MISSING_MEMBERS).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "member_call.h"

namespace gwtest {
namespace {

// The ordinal as a number of its own: "entry 6 is missing" names 6,
// "Kelvara 6.5" and "16" do not.
bool names_number(const std::string& text, int number) {
  const std::string digits = std::to_string(number);
  for (std::size_t at = text.find(digits); at != std::string::npos;
       at = text.find(digits, at + 1)) {
    const std::size_t end = at + digits.size();
    const bool digit_before = at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1]));
    const bool digit_after = end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]));
    const bool fraction_after = end + 1 < text.size() && text[end] == '.' &&
                                std::isdigit(static_cast<unsigned char>(text[end + 1]));
    if (!digit_before && !digit_after && !fraction_after) return true;
  }
  return false;
}

// The first entry, of those a member needs to compute, that is missing.
int missing_entry_of(const Member& m) {
  std::vector<int> needed = {m.ordinal};
  if (m.reads_last_error) needed.push_back(kLastErrorCodeOrdinal);
  for (int ordinal : needed) {
    if (ordinal_named_in(GWTEST_MISSING_MEMBERS, ordinal)) {
      return ordinal;
    }
  }
  return 0;
}

// Every name of the list stands for a missing entry, so that the test below
// meets both branches.
TEST(EntriesMissing, EveryListedMemberLacksItsEntry) {
  for (const std::string& name : split_names(GWTEST_MISSING_MEMBERS)) {
    EXPECT_EQ(missing_entry_of(member_named(name)), member_named(name).ordinal) << name;
  }
}

class WithEntriesMissing : public ::testing::TestWithParam<const char*> {};

TEST_P(WithEntriesMissing, ReportsTheMissingOrdinalOrComputesAsUsual) {
  const Member& m = member_named(GetParam());
  const int missing = missing_entry_of(m);

  EXPECT_EQ(call_member(m, exact_counts(m), distinct_inputs(m, 1, 2)), 0);
  ASSERT_EQ(host().gateway_calls().size(), 1u);
  EXPECT_EQ(host().gateway_calls()[0].wrapper_result, 0);
  if (missing == 0) {
    EXPECT_TRUE(host().errors().empty());
    EXPECT_FALSE(library().log.empty());
    EXPECT_EQ(host().output_slot(1), static_cast<int>(m.input_count()) + 1);
    return;
  }
  EXPECT_TRUE(library().log.empty()) << "first library call: " << library().log.front();
  EXPECT_TRUE(host().nothing_mapped());
  ASSERT_EQ(host().errors().size(), 1u);
  EXPECT_EQ(host().errors()[0].code, 999);
  EXPECT_TRUE(names_number(host().errors()[0].message(), missing))
      << host().errors()[0].message();
}

std::string function_name(const ::testing::TestParamInfo<const char*>& param) {
  return param.param;
}

INSTANTIATE_TEST_SUITE_P(Library, WithEntriesMissing,
                         ::testing::Values("kvrHPT", "kvrVPT", "kvrGETKVRVERSION",
                                           "kvrGETLASTERROR", "kvrSETTOLERANCE", "kvrgNEWIDGS"),
                         function_name);

}  // namespace
}  // namespace gwtest
