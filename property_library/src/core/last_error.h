// The library's last-error state: a code and a text per calling thread.
// Every entry clears the code when it starts and sets both on failure; the
// caller reads them after each call (ordinals 236 and 237) on the same
// thread. The text lives in a fixed buffer of the thread: setting it never
// allocates and never throws, and the pointer that ordinal 237 returns
// stays valid until the next entry call on that thread.
#pragma once

#include <cstddef>

#include "core/call_state.h"

namespace tulkvr6 {

// Error codes as the library documents them (README.md).
enum class ErrorCode : int {
  kNone = 0,
  kOutOfRange = 1,
  kNotConverged = 2,
  kInvalidArgument = 3,
  kUnknownGas = 4,
  kUnknownMixture = 5,
  kRegistryRefused = 6,
  kNotAvailable = 7,
};

// Longest text kept, terminating NUL included; a longer one is cut short.
inline constexpr std::size_t kLastErrorTextCapacity = 512;

// The code is read on every call (cleared at the start of each entry, read
// after it), so it lives in the call's state (call_state.h); the text,
// written only on failure, does not need to.
inline void clear_last_error() noexcept { detail::call_state.last_error_code = 0; }
inline int last_error_code() noexcept { return detail::call_state.last_error_code; }

// Sets the code and formats the text (printf conventions) into this
// thread's buffer. An empty format leaves the code's generic description.
// Cold: the compiler moves every failure path that ends here out of the
// computing code, which then lies closer together.
void report_error(ErrorCode code, const char* format, ...) noexcept
    __attribute__((format(printf, 2, 3), cold));

// Sets a code chosen by the caller of ordinal 235, with a text that says so.
void set_last_error_by_user(int code) noexcept;

// The text of the last error on this thread; "no error" while the code is 0.
const char* last_error_text() noexcept;

}  // namespace tulkvr6
