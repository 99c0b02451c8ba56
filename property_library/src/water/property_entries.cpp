#include "water/property_entries.h"

namespace tulkvr6::water {

double viscosity_rho_t(double rho, double t) noexcept {
  if (!finite(density(rho), temperature_celsius(t)) || !positive(density(rho)) ||
      !admits_viscosity_release_rho_t(rho, t)) {
    return kNaN;
  }
  return transport::viscosity(rho, kelvin(t));
}

void report_unstable(const char* quantity, double p_mpa, double T, double v) noexcept {
  report_error(ErrorCode::kOutOfRange,
               "%s is undefined at p = %s bar, t = %s \u00b0C, rho = %s kg/m^3: IF97 gives "
               "no stable state there ((drho/dp)_T is not positive; at the critical point the "
               "heat capacity, the speed of sound and the conductivity diverge)",
               quantity, number_text(bar(p_mpa)).c_str(), number_text(celsius(T)).c_str(),
               number_text(1.0 / v).c_str());
}

void report_x_undefined(double t) noexcept {
  report_error(ErrorCode::kOutOfRange,
               "x is undefined at t = %s \u00b0C: saturated water and steam are the same state",
               number_text(t).c_str());
}

void report_outside_two_phase(const PropertyTraits& name, double value, double liquid, double vapour,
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
