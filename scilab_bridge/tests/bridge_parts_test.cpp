// The bridge's parts that need no Scilab: exact integer conversion, the data
// stack's room, and finding a function's row from its name.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "function_index.h"
#include "integer_input.h"
#include "member_catalog.h"
#include "stack_arena.h"

namespace tulkvr6::bridge {
namespace {

// The integer a value converts to, or nothing.
template <typename T>
std::optional<std::int32_t> converted(T value) {
  std::int32_t target = 0;
  if (convert_integers(&value, 1, &target)) return target;
  return std::nullopt;
}

TEST(ConvertIntegers, AcceptsWholeNumbersOfTheRangeOnly) {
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
      {-7.0, -7},
      {2147483648.0, std::nullopt},
      {-2147483649.0, std::nullopt},
      {2147483646.5, std::nullopt},
      {-2147483648.5, std::nullopt},
      {0.5, std::nullopt},   {-1e-300, std::nullopt},
      {1e300, std::nullopt}, {nan, std::nullopt},
      {inf, std::nullopt},   {-inf, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(converted(c.value), c.expected) << c.value;
}

TEST(ConvertIntegers, ChecksTheRangeOfWideIntegers) {
  EXPECT_EQ(converted(std::int64_t{-2147483648}), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(converted(std::int64_t{-2147483649}), std::nullopt);
  EXPECT_EQ(converted(std::int64_t{2147483648}), std::nullopt);
  EXPECT_EQ(converted(std::int8_t{-128}), -128);
  EXPECT_EQ(converted(std::uint64_t{2147483647}), 2147483647);
  EXPECT_EQ(converted(std::uint64_t{2147483648}), std::nullopt);
  EXPECT_EQ(converted(std::uint32_t{4294967295u}), std::nullopt);
  EXPECT_EQ(converted(std::numeric_limits<std::uint64_t>::max()), std::nullopt);
}

// The loop checks every element, not only the first or last of a block its
// vectorised form takes at once.
TEST(ConvertIntegers, RefusesAMatrixWithOneInexactElementAnywhere) {
  constexpr std::size_t kCount = 37;
  for (std::size_t bad = 0; bad < kCount; ++bad) {
    std::vector<double> source(kCount);
    for (std::size_t k = 0; k < kCount; ++k) source[k] = static_cast<double>(k) - 5;
    std::vector<std::int32_t> target(kCount);
    ASSERT_TRUE(convert_integers(source.data(), kCount, target.data()));
    EXPECT_EQ(target[bad], static_cast<std::int32_t>(bad) - 5);
    source[bad] = bad % 2 == 0 ? 0.25 : std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(convert_integers(source.data(), kCount, target.data())) << bad;
  }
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
