#include "water/property_entries.h"

namespace tulkvr6::water {

void report_x_undefined(double t) noexcept {
  report_error(ErrorCode::kOutOfRange,
               "x is undefined at t = %s \u00b0C: saturated water and steam are the same state",
               number_text(t).c_str());
}

void report_outside_two_phase(const PropertyName& name, double value, double liquid, double vapour,
                              double t) noexcept {
  const char* space = name.unit[0] != '\0' ? " " : "";
  report_error(ErrorCode::kOutOfRange,
               "%s = %s%s%s lies outside the two-phase range from %s%s%s (saturated water) to "
               "%s%s%s (saturated steam) at t = %s \u00b0C",
               name.symbol, number_text(value).c_str(), space, name.unit,
               number_text(liquid).c_str(), space, name.unit, number_text(vapour).c_str(), space,
               name.unit, number_text(t).c_str());
}

}  // namespace tulkvr6::water
