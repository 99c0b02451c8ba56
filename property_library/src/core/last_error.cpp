#include "core/last_error.h"

#include <cstdio>
#include <string>

namespace tulkvr6 {
namespace {

std::string& stored_text() {
  static std::string text;
  return text;
}

const char* generic_description(int code) noexcept {
  switch (code) {
    case 0: return "no error";
    case 1: return "out of range";
    case 2: return "iteration not converged";
    case 3: return "invalid argument";
    case 4: return "unknown gas or bad gas specification text";
    case 5: return "unknown mixture identifier";
    case 6: return "gas registry refused the request";
    case 7: return "not available in this version";
    default: return "unknown error code";
  }
}

}  // namespace

void set_last_error(ErrorCode code, std::string_view text) noexcept {
  detail::last_error_code = static_cast<int>(code);
  try {
    stored_text().assign(text);
  } catch (...) {
    // The code alone still tells the caller what happened.
    stored_text().clear();
  }
}

void set_last_error_by_user(int code) noexcept {
  char text[96];
  std::snprintf(text, sizeof text, "error %d (%s), set by the caller", code,
                generic_description(code));
  set_last_error(static_cast<ErrorCode>(code), text);
}

const char* last_error_text() noexcept {
  if (detail::last_error_code == 0) return "no error";
  const std::string& text = stored_text();
  return text.empty() ? generic_description(detail::last_error_code) : text.c_str();
}

}  // namespace tulkvr6
