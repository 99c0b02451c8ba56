// The library's last-error state: one code and one text for the whole
// process. Every entry clears the code when it starts and sets both on
// failure; the gateway reads them after each call (ordinals 236 and 237).
#pragma once

#include <string_view>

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

namespace detail {
// A plain static: Scilab calls the library from its interpreter thread only,
// and the code must be the one the caller's next call of ordinal 236 sees.
inline int last_error_code = 0;
}  // namespace detail

inline void clear_last_error() noexcept { detail::last_error_code = 0; }
inline int last_error_code() noexcept { return detail::last_error_code; }

// Sets the code and the text; never throws (a text that cannot be stored is
// replaced by the code's generic description).
void set_last_error(ErrorCode code, std::string_view text) noexcept;

// Sets a code chosen by the caller of ordinal 235, with a text that says so.
void set_last_error_by_user(int code) noexcept;

// The text of the last error; "no error" while the code is 0.
const char* last_error_text() noexcept;

}  // namespace tulkvr6
