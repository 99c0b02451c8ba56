// User text in error texts: every message shows it through one escaping, so
// that control characters and other unprintable bytes never reach the
// caller raw, and a long text is cut.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/last_error.h"
#include "core/quoted_text.h"
#include "exports/finite_result.h"
#include "gases/gas_entries.h"

namespace tulkvr6 {
namespace {

TEST(ErrorTexts, UserTextIsEscapedAndCut) {
  const struct {
    std::string text, shown;
  } cases[] = {
      {"N2=1", "N2=1"},
      {"N2\t=1", "N2\\x09=1"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\r\n\x1b[2J\x7f", "\\x0D\\x0A\\x1B[2J\\x7F"},
      {"\xc3\xa9", "\\xC3\\xA9"},
      {std::string(40, 'x'), std::string(40, 'x')},
      {std::string(41, 'x'), std::string(40, 'x') + "..."},
      {std::string(41, '\t'), [] {
         std::string s;
         for (int i = 0; i < 40; ++i) s += "\\x09";
         return s + "...";
       }()},
  };
  for (const auto& c : cases) EXPECT_EQ(quoted_text(c.text).c_str(), c.shown);
}

double no_finite_result(const char*, double) noexcept { return INFINITY; }

TEST(ErrorTexts, EveryMessageQuotingUserTextEscapesIt) {
  const struct {
    const char* what;
    void (*call)(const char*);
  } cases[] = {
      {"no finite result",
       [](const char* text) { FiniteOrFailure<&no_finite_result, double(const char*, double)>::call(text, 5.0); }},
      {"gas text refused", [](const char* text) { gases::property_by_text_t<gases::GasProperty::CP>(text, 1e9); }},
      {"new mixture from a text", [](const char* text) { gases::new_id_text(text); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.call("N2\t=1;\x1b");
    const std::string text = last_error_text();
    EXPECT_NE(last_error_code(), 0);
    EXPECT_EQ(text.find('\t'), std::string::npos) << text;
    EXPECT_EQ(text.find('\x1b'), std::string::npos) << text;
    EXPECT_NE(text.find("\\x"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace tulkvr6
