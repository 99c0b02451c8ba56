#include "water/input_checks.h"

#include "core/last_error.h"
#include "core/number_text.h"

namespace tulkvr6::water {

void report_not_finite(const Argument& argument) noexcept {
  report_error(ErrorCode::kInvalidArgument, "%s = %s is not a finite number", argument.symbol,
               number_text(argument.value).c_str());
}

void report_not_positive(const Argument& argument) noexcept {
  report_error(ErrorCode::kInvalidArgument, "%s = %s %s is not positive", argument.symbol,
               number_text(argument.value).c_str(), argument.unit);
}

void report_negative(const Argument& argument) noexcept {
  report_error(ErrorCode::kInvalidArgument, "%s = %s %s is negative", argument.symbol,
               number_text(argument.value).c_str(), argument.unit);
}

void report_not_a_fraction(double x) noexcept {
  report_error(ErrorCode::kInvalidArgument,
               "x = %s is outside 0 .. 1, the range of a vapour fraction", number_text(x).c_str());
}

void report_not_above_absolute_zero(double t_celsius) noexcept {
  report_error(ErrorCode::kInvalidArgument,
               "t = %s \u00b0C is not above absolute zero (-273.15 \u00b0C)",
               number_text(t_celsius).c_str());
}

}  // namespace tulkvr6::water
