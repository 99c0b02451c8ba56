// The bridge's parts that need no Scilab: exact integer conversion, the data
// stack's room, and finding a function's row from its name.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "function_index.h"
#include "integer_input.h"
#include "member_catalog.h"
#include "stack_arena.h"

namespace tulkvr6::bridge {
namespace {

TEST(ExactInt32, AcceptsWholeNumbersOfTheRangeOnly) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    std::optional<std::int32_t> expected;
  };
  const Case cases[] = {
      {0.0, 0},           {-0.0, 0},
      {2147483647.0, 2147483647},
      {-2147483648.0, std::numeric_limits<std::int32_t>::min()},
      {2147483648.0, std::nullopt},
      {-2147483649.0, std::nullopt},
      {2147483646.5, std::nullopt},
      {0.5, std::nullopt},   {-1e-300, std::nullopt},
      {1e300, std::nullopt}, {nan, std::nullopt},
      {inf, std::nullopt},   {-inf, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(exact_int32(c.value), c.expected) << c.value;
}

TEST(ExactInt32, ChecksTheRangeOfWideIntegers) {
  EXPECT_EQ(exact_int32(std::int64_t{-2147483648}), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(exact_int32(std::int64_t{-2147483649}), std::nullopt);
  EXPECT_EQ(exact_int32(std::int64_t{2147483648}), std::nullopt);
  EXPECT_EQ(exact_int32(std::uint64_t{2147483647}), 2147483647);
  EXPECT_EQ(exact_int32(std::uint64_t{2147483648}), std::nullopt);
  EXPECT_EQ(exact_int32(std::numeric_limits<std::uint64_t>::max()), std::nullopt);
}

TEST(StackArena, FillsExactlyAndRefusesTheFirstElementBeyond) {
  StackArena arena(10);
  EXPECT_EQ(arena.reserve_doubles(4), 0u);
  EXPECT_EQ(arena.reserve_int32s(3), 4u);  // two doubles' room
  EXPECT_EQ(arena.reserve_doubles(0), 6u);
  EXPECT_EQ(arena.reserve_doubles(5), std::nullopt);
  EXPECT_EQ(arena.used(), 6u);  // a refusal takes nothing
  EXPECT_EQ(arena.reserve_int32s(8), 6u);
  EXPECT_EQ(arena.reserve_int32s(1), std::nullopt);
  arena.release_all();
  EXPECT_EQ(arena.reserve_doubles(10), 0u);
}

TEST(StackArena, RefusesCountsThatWouldWrapAround) {
  StackArena arena(10);
  ASSERT_EQ(arena.reserve_doubles(3), 0u);
  EXPECT_EQ(arena.reserve_doubles(std::numeric_limits<std::size_t>::max()), std::nullopt);
  EXPECT_EQ(arena.reserve_int32s(std::numeric_limits<std::size_t>::max()), std::nullopt);
}

TEST(GatewayRowOf, FindsEveryMemberAtItsRow) {
  const auto members = member_catalog();
  for (std::size_t k = 0; k < members.size(); ++k) {
    EXPECT_EQ(gateway_row_of(members[k].name), static_cast<int>(k) + 1) << members[k].name;
  }
}

TEST(GatewayRowOf, KnowsNoOtherName) {
  for (const char* name : {"", "kvr", "kvrhpt", "KVRHPT", "kvrHPTX2", "kvrHP", "zzz", "kvrgvidt"}) {
    EXPECT_EQ(gateway_row_of(name), 0) << name;
  }
}

}  // namespace
}  // namespace tulkvr6::bridge
