// Conversions between the library's units (bar, degrees Celsius) and the
// units of the IF97 equations (MPa, K).
#pragma once

namespace tulkvr6::water {

inline constexpr double kKelvinAtZeroCelsius = 273.15;

constexpr double kelvin(double t_celsius) noexcept { return t_celsius + kKelvinAtZeroCelsius; }
constexpr double celsius(double kelvin_value) noexcept {
  return kelvin_value - kKelvinAtZeroCelsius;
}
constexpr double megapascal(double p_bar) noexcept { return p_bar / 10.0; }
constexpr double bar(double p_megapascal) noexcept { return p_megapascal * 10.0; }

}  // namespace tulkvr6::water
