// Checks of entry arguments that no setting relaxes: finite numbers, a
// positive pressure or density (or one not negative, where an equation holds
// down to 0), a vapour fraction within 0..1. Each sets
// code 3 with a text naming the value and returns false when it fails.
#pragma once

#include <cmath>

namespace tulkvr6::water {

// A named argument as error texts show it ("p", "bar").
struct Argument {
  const char* symbol;
  const char* unit;
  double value;
};

void report_not_finite(const Argument& argument) noexcept;
void report_not_positive(const Argument& argument) noexcept;
void report_negative(const Argument& argument) noexcept;
void report_not_a_fraction(double x) noexcept;
void report_not_above_absolute_zero(double t_celsius) noexcept;

// Reports each argument that is not finite; out of line and cold, so that
// every entry inlines only the test of finite(). The checks take
// their arguments by value: an entry then builds the named argument (its
// texts) only on the way to a report, not on every call.
template <typename... Arguments>
[[gnu::noinline, gnu::cold]] void report_each_not_finite(Arguments... arguments) noexcept {
  ((std::isfinite(arguments.value) ? void() : report_not_finite(arguments)), ...);
}

template <typename... Arguments>
inline bool finite(Arguments... arguments) noexcept {
  if ((std::isfinite(arguments.value) && ...)) [[likely]] return true;
  report_each_not_finite(arguments...);
  return false;
}

inline bool positive(Argument argument) noexcept {
  if (argument.value > 0.0) return true;
  report_not_positive(argument);
  return false;
}

inline bool not_negative(Argument argument) noexcept {
  if (argument.value >= 0.0) return true;
  report_negative(argument);
  return false;
}

inline bool fraction(double x) noexcept {
  if (x >= 0.0 && x <= 1.0) return true;
  report_not_a_fraction(x);
  return false;
}

// No state exists at or below 0 K, whatever CHECKRANGEMODE says.
inline bool above_absolute_zero(double t_celsius) noexcept {
  if (t_celsius > -273.15) return true;
  report_not_above_absolute_zero(t_celsius);
  return false;
}

inline Argument pressure_bar(double p) noexcept { return {"p", "bar", p}; }
inline Argument temperature_celsius(double t) noexcept { return {"t", "\u00b0C", t}; }
inline Argument density(double rho) noexcept { return {"rho", "kg/m^3", rho}; }
inline Argument vapour_fraction(double x) noexcept { return {"x", "kg/kg", x}; }

}  // namespace tulkvr6::water
