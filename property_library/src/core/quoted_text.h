// User text as every error text shows it, safe whatever came in: printable
// ASCII as it is, every other byte (control characters, non-ASCII) as \xNN,
// at most kQuotedLength bytes of the text, then "..." when cut. The result
// lives in the returned object, as number_text's does:
// report_error(code, "\"%s\"", quoted_text(text).c_str()).
#pragma once

#include <cstddef>
#include <string_view>

namespace tulkvr6 {

inline constexpr std::size_t kQuotedLength = 40;  // bytes of the text shown at most

struct QuotedText {
  char text[kQuotedLength * 4 + 4];
  const char* c_str() const noexcept { return text; }
};

QuotedText quoted_text(std::string_view text) noexcept;

}  // namespace tulkvr6
