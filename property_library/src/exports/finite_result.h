// Where every computed entry starts and ends. It starts with the last-error
// code cleared and a fresh copy of the settings to take, so that no entry
// sees a code or a setting of an earlier call. It ends in the one check
// that success is a finite value.
// An entry that returns NaN, an infinity or a negative integer, or writes a
// result that is not finite, while its code says success (0), is turned into
// a failure here, whatever the entry and however it came to that number: code
// 1 with a text naming the function and the state, every written result NaN.
// An entry that set a code of its own keeps it, being the more precise.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <type_traits>

#include "core/failure_value.h"
#include "core/last_error.h"
#include "core/number_text.h"
#include "core/quoted_text.h"
#include "core/settings.h"
#include "exports/export_table.h"

namespace tulkvr6 {

// Sets code 1 for the entry `self` of the export table, naming its toolbox
// function; arguments is the state as "10, 2000.5".
void report_no_finite_result(Tulkvr6Entry self, const char* arguments) noexcept;

namespace finite_result {

template <typename Value>
bool good(Value value) noexcept {
  if constexpr (std::is_same_v<Value, double>) return std::isfinite(value);
  else if constexpr (std::is_same_v<Value, int>) return value >= 0;
  else return true;
}

inline bool good_output(double* result) noexcept { return result == nullptr || std::isfinite(*result); }
template <typename Other>
bool good_output(Other) noexcept {
  return true;
}

inline void poison(double* result) noexcept {
  if (result != nullptr) *result = kNaN;
}
template <typename Other>
void poison(Other) noexcept {}

// The inputs of a call as a text ("10, 2000.5"); result pointers are left out.
struct ArgumentsText {
  char text[2 * sizeof(QuotedText) + 160] = {};
  std::size_t used = 0;

  void add(const char* format, auto value) noexcept {
    if (used >= sizeof text) return;
    const int n = std::snprintf(text + used, sizeof text - used, format, used == 0 ? "" : ", ", value);
    if (n > 0) used += static_cast<std::size_t>(n);
  }
  void operator()(double value) noexcept { add("%s%s", number_text(value).c_str()); }
  void operator()(int value) noexcept { add("%s%d", value); }
  void operator()(const char* value) noexcept {
    add("%s\"%s\"", quoted_text(value != nullptr ? value : "").c_str());
  }
  void operator()(double*) noexcept {}
};

}  // namespace finite_result

template <auto Fn, typename Function> struct FiniteOrFailure;
template <auto Fn, typename Result, typename... Arguments>
struct FiniteOrFailure<Fn, Result(Arguments...)> {
  // A good result is returned whatever the code says, so the code is read
  // only on the way to a failure, out of line: the common call reads no
  // thread-local state after the entry.
  static Result call(Arguments... arguments) noexcept {
    start_call();
    const Result result = Fn(arguments...);
    if (finite_result::good(result) && (finite_result::good_output(arguments) && ...)) [[likely]] {
      return result;
    }
    return not_good(result, arguments...);
  }

 private:
  // Out of line, so that the call above keeps no frame for the text.
  [[gnu::cold, gnu::noinline]] static Result not_good(Result result, Arguments... arguments) noexcept {
    if (last_error_code() != 0) return result;
    (finite_result::poison(arguments), ...);
    finite_result::ArgumentsText state;
    (state(arguments), ...);
    report_no_finite_result(reinterpret_cast<Tulkvr6Entry>(&call), state.text);
    return failure_value<Result>();
  }
};

}  // namespace tulkvr6
