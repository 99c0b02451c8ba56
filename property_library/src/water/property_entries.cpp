#include "water/property_entries.h"

namespace tulkvr6::water {

void report_x_undefined(double t) noexcept {
  try {
    set_last_error(ErrorCode::kOutOfRange, "x is undefined at t = " + number_text(t) +
                                               " \u00b0C: saturated water and steam are the same state");
  } catch (...) {
    set_last_error(ErrorCode::kOutOfRange, {});
  }
}

void report_outside_two_phase(const PropertyName& name, double value, double liquid, double vapour,
                              double t) noexcept {
  try {
    const std::string unit = name.unit[0] != '\0' ? std::string(" ") + name.unit : std::string();
    set_last_error(ErrorCode::kOutOfRange,
                   std::string(name.symbol) + " = " + number_text(value) + unit +
                       " lies outside the two-phase range from " + number_text(liquid) + unit +
                       " (saturated water) to " + number_text(vapour) + unit +
                       " (saturated steam) at t = " + number_text(t) + " \u00b0C");
  } catch (...) {
    set_last_error(ErrorCode::kOutOfRange, {});
  }
}

}  // namespace tulkvr6::water
