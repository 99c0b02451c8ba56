#include "core/last_error.h"

#include <cstdarg>
#include <cstdio>

namespace tulkvr6 {

namespace {

thread_local char stored_text[kLastErrorTextCapacity] = {};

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

void report_error(ErrorCode code, const char* format, ...) noexcept {
  detail::call_state.last_error_code = static_cast<int>(code);
  std::va_list arguments;
  va_start(arguments, format);
  const int written = std::vsnprintf(stored_text, sizeof stored_text, format, arguments);
  va_end(arguments);
  if (written < 0) stored_text[0] = '\0';
}

void set_last_error_by_user(int code) noexcept {
  report_error(static_cast<ErrorCode>(code), "error %d (%s), set by the caller", code,
               generic_description(code));
}

const char* last_error_text() noexcept {
  const int code = detail::call_state.last_error_code;
  if (code == 0) return "no error";
  return stored_text[0] == '\0' ? generic_description(code) : stored_text;
}

}  // namespace tulkvr6
