// The export table holds exactly the ordinals that the toolbox binds (each
// in its member's calling form, which tests/wiring holds at compile time).
#include <gtest/gtest.h>

#include <set>

#include "export_access.h"

namespace tulkvr6::testing {
namespace {

TEST(ExportTable, HoldsExactlyTheBoundOrdinals) {
  std::set<int> expected = {kLastErrorTextOrdinal};
  for (const MemberInfo& member : member_catalog()) expected.insert(member.ordinal);
  EXPECT_EQ(expected.size(), member_catalog().size() + 1);  // no ordinal twice
  for (int ordinal = 0; ordinal < static_cast<int>(kTulkvr6ExportSlots); ++ordinal) {
    EXPECT_EQ(TULKVR6_EXPORTS[ordinal] != nullptr, expected.count(ordinal) == 1)
        << "ordinal " << ordinal;
  }
}

}  // namespace
}  // namespace tulkvr6::testing
