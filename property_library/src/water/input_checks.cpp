#include "water/input_checks.h"

#include <string>

#include "core/last_error.h"
#include "core/number_text.h"

namespace tulkvr6::water {
namespace {

void report(const std::string& text) noexcept { set_last_error(ErrorCode::kInvalidArgument, text); }

}  // namespace

void report_not_finite(const Argument& argument) noexcept {
  try {
    report(std::string(argument.symbol) + " = " + number_text(argument.value) +
           " is not a finite number");
  } catch (...) {
    report({});
  }
}

void report_not_positive(const Argument& argument) noexcept {
  try {
    report(std::string(argument.symbol) + " = " + number_text(argument.value) + " " +
           argument.unit + " is not positive");
  } catch (...) {
    report({});
  }
}

void report_not_a_fraction(double x) noexcept {
  try {
    report("x = " + number_text(x) + " is outside 0 .. 1, the range of a vapour fraction");
  } catch (...) {
    report({});
  }
}

}  // namespace tulkvr6::water
