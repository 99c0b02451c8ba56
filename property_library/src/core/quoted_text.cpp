#include "core/quoted_text.h"

#include <cstdio>

namespace tulkvr6 {

QuotedText quoted_text(std::string_view text) noexcept {
  QuotedText out{};
  std::size_t n = 0;
  auto put = [&](char c) {
    if (n + 1 < sizeof out.text) out.text[n++] = c;
  };
  const std::size_t shown = text.size() < kQuotedLength ? text.size() : kQuotedLength;
  for (std::size_t i = 0; i < shown; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7f) {
      put(static_cast<char>(c));
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      for (const char* h = hex; *h; ++h) put(*h);
    }
  }
  if (shown < text.size())
    for (const char* d = "..."; *d; ++d) put(*d);
  out.text[n] = '\0';
  return out;
}

}  // namespace tulkvr6
