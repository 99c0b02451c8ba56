// The bridge's parts that need no Scilab: exact integer conversion, texts
// to UTF-8, the data stack's room, and finding a function's row from its
// name.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "conversion_chunks.h"
#include "element_threads.h"
#include "function_index.h"
#include "integer_input.h"
#include "member_catalog.h"
#include "stack_arena.h"
#include "text_input.h"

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

// UTF-8 of code points below 0x800, as the host's conversion gives it.
char* two_byte_utf8(const wchar_t* text) {
  std::string utf8;
  for (; *text != L'\0'; ++text) {
    const auto c = static_cast<unsigned>(*text);
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  char* bytes = static_cast<char*>(std::malloc(utf8.size() + 1));
  std::memcpy(bytes, utf8.c_str(), utf8.size() + 1);
  return bytes;
}

// Texts of 0 to 40 characters, over several chunks of the pool's
// conversion and a part of one more.
std::vector<std::wstring> varied_texts() {
  std::vector<std::wstring> texts(3 * static_cast<std::size_t>(kConversionChunk) + 123);
  for (std::size_t k = 0; k < texts.size(); ++k) {
    for (std::size_t c = 0; c < k % 41; ++c) texts[k] += static_cast<wchar_t>(L'A' + (k + c) % 26);
  }
  return texts;
}

// What the gateway reads: the texts behind the addresses, each checked
// against its own place.
void expect_texts(const std::vector<std::wstring>& texts, GrowableArray<char*>& addresses) {
  ASSERT_EQ(addresses.size(), texts.size());
  for (std::size_t k = 0; k < texts.size(); ++k) {
    char* expected = two_byte_utf8(texts[k].c_str());
    const bool same = std::strcmp(addresses.data()[k], expected) == 0;
    std::free(expected);
    if (!same) {
      ADD_FAILURE() << "text " << k << " is \"" << addresses.data()[k] << "\"";
      return;
    }
  }
}

// Any number of threads gives each text its own bytes, ASCII matrices on
// the pool and matrices with another text (first, in the middle, last) in
// order; a one-text and an empty matrix too.
TEST(ConvertTexts, GivesEveryTextItsBytesOnAnyNumberOfThreads) {
  const int threads_before = element_threads();
  std::vector<std::vector<std::wstring>> matrices = {{}, {L""}, {L"CO2=0.15;N2=0.85"}};
  const std::vector<std::wstring> ascii = varied_texts();
  matrices.push_back(ascii);
  for (std::size_t place : {std::size_t{0}, ascii.size() / 2, ascii.size() - 1}) {
    matrices.push_back(ascii);
    matrices.back()[place] = L"N\u00e9\u0151";
  }
  // Kept from matrix to matrix, as a call keeps them for the next.
  GrowableArray<char> bytes;
  GrowableArray<char*> addresses;
  for (int threads : {1, 2, 5}) {
    set_element_threads(threads);
    for (const std::vector<std::wstring>& texts : matrices) {
      std::vector<const wchar_t*> wide;
      for (const std::wstring& text : texts) wide.push_back(text.c_str());
      convert_texts(wide.data(), wide.size(), &two_byte_utf8, bytes, addresses);
      expect_texts(texts, addresses);
    }
  }
  set_element_threads(threads_before);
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
