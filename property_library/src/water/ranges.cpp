#include "water/ranges.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdio>

#include "core/last_error.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "if97/if97.h"
#include "transport/thermal_conductivity_coefficients.h"
#include "transport/viscosity_coefficients.h"
#include "water/units.h"

namespace tulkvr6::water {
namespace {

constexpr double kTriplePointPressureBar = 0.00611213;   // p_s(0 °C) of IF97
constexpr double kCriticalPressureBar = 220.64;
constexpr double kCriticalTemperatureCelsius = 373.946;
constexpr double kAllowance = 1e-9;

void report_limit(const Argument& argument, bool above, double limit, const char* range_name) noexcept {
  report_error(ErrorCode::kOutOfRange, "%s = %s %s is %s %s %s, the %s limit of %s",
               argument.symbol, number_text(argument.value).c_str(), argument.unit,
               above ? "above" : "below", number_text(limit).c_str(), argument.unit,
               above ? "upper" : "lower", range_name);
}

bool within_checked(const Argument& argument, double low, double high, const char* range_name) noexcept {
  if (argument.value < low - kAllowance * std::fabs(low)) {
    report_limit(argument, false, low, range_name);
    return false;
  }
  if (argument.value > high + kAllowance * std::fabs(high)) {
    report_limit(argument, true, high, range_name);
    return false;
  }
  return true;
}

double b23_pressure_bar(double t_celsius) noexcept {
  return bar(if97::b23_pressure(kelvin(t_celsius)));
}

// Region 3 lies above the B23 line; its lower pressure limit depends on t,
// so the text names the temperature as well.
bool above_b23(double p_bar, double t_celsius) noexcept {
  const double limit = b23_pressure_bar(t_celsius);
  if (p_bar >= limit * (1.0 - kAllowance)) return true;
  char name[96];
  std::snprintf(name, sizeof name, "region 3 at t = %s \u00b0C (the B23 line)",
                number_text(t_celsius).c_str());
  report_limit(pressure_bar(p_bar), false, limit, name);
  return false;
}

bool admits_checked(Equation equation, double p_bar, double t_celsius) noexcept {
  const Argument p = pressure_bar(p_bar);
  const Argument t = temperature_celsius(t_celsius);
  switch (equation) {
    case Equation::region1:
      return within_checked(t, 0.0, 350.0, "region 1") && within_checked(p, 0.0, 1000.0, "region 1");
    case Equation::region2:
      return within_checked(t, 0.0, 800.0, "region 2") && within_checked(p, 0.0, 1000.0, "region 2");
    case Equation::region3:
      return within_checked(t, 350.0, 590.0, "region 3") &&
             within_checked(p, 0.0, 1000.0, "region 3") && above_b23(p_bar, t_celsius);
    case Equation::region5:
      return within_checked(t, 800.0, 2000.0, "region 5") && within_checked(p, 0.0, 500.0, "region 5");
    case Equation::metastable:
      return within_checked(t, 0.0, 800.0, "the metastable-vapour equation") &&
             within_checked(p, 0.0, 100.0, "the metastable-vapour equation");
    case Equation::found:
      break;
  }
  return true;
}

// Outside every region: name the limit that the state passes.
void report_outside_if97(double p_bar, double t_celsius) noexcept {
  const Argument p = pressure_bar(p_bar);
  const Argument t = temperature_celsius(t_celsius);
  if (!within_checked(t, 0.0, 2000.0, "IF97")) return;
  if (t_celsius > 800.0) {
    within_checked(p, 0.0, 500.0, "region 5");
    return;
  }
  if (!within_checked(p, 0.0, 1000.0, "IF97")) return;
  report_error(ErrorCode::kOutOfRange, "p = %s bar, t = %s \u00b0C lies outside every region of IF97",
               number_text(p_bar).c_str(), number_text(t_celsius).c_str());
}

int extrapolation_region(double p_bar, double t_celsius) noexcept {
  const double t = std::clamp(t_celsius, 0.0, 2000.0);
  if (t > 800.0) return 5;
  const double p = std::clamp(p_bar, kTriplePointPressureBar, 1000.0);
  const int region = if97::region_p_T(megapascal(p), kelvin(t));
  return region != 0 ? region : 2;
}

constexpr const char* kViscosityRelease = "the viscosity release (IAPWS 2008)";
constexpr const char* kConductivityRelease = "the thermal conductivity release (IAPWS 2011)";

// A release's range as pressure bands: the band that holds p names the
// highest temperature.
template <std::size_t N>
bool admits_bands(const std::array<transport::PressureBand, N>& bands, const char* release,
                  double p_bar, double t_celsius) noexcept {
  if (!range_checks_enabled()) return true;
  const Argument p = pressure_bar(p_bar);
  if (!within_checked(p, 0.0, bar(bands.back().max_pressure), release)) return false;
  std::size_t band = 0;
  while (p_bar > bar(bands[band].max_pressure) * (1.0 + kAllowance)) ++band;
  if (band == 0) {
    return within_checked(temperature_celsius(t_celsius), 0.0, celsius(bands[0].max_temperature),
                          release);
  }
  char name[128];
  std::snprintf(name, sizeof name, "%s above %s bar", release,
                number_text(bar(bands[band - 1].max_pressure)).c_str());
  return within_checked(temperature_celsius(t_celsius), 0.0, celsius(bands[band].max_temperature),
                        name);
}

}  // namespace

bool admits_viscosity_release(double p_bar, double t_celsius) noexcept {
  return admits_bands(transport::viscosity_data::kRange, kViscosityRelease, p_bar, t_celsius);
}

bool admits_conductivity_release(double p_bar, double t_celsius) noexcept {
  return admits_bands(transport::conductivity_data::kRange, kConductivityRelease, p_bar,
                      t_celsius);
}

bool admits_viscosity_release_rho_t(double rho, double t_celsius) noexcept {
  using transport::viscosity_data::kRange;
  return within(temperature_celsius(t_celsius), 0.0, celsius(kRange[0].max_temperature),
                kViscosityRelease) &&
         within(density(rho), 0.0, transport::viscosity_data::kMaxDensity, kViscosityRelease);
}

bool within(const Argument& argument, double low, double high, const char* range_name) noexcept {
  return !range_checks_enabled() || within_checked(argument, low, high, range_name);
}

bool admits(Equation equation, double p_bar, double t_celsius) noexcept {
  return !range_checks_enabled() || admits_checked(equation, p_bar, t_celsius);
}

int region_of(double p_bar, double t_celsius) noexcept {
  const int region = if97::region_p_T(megapascal(p_bar), kelvin(t_celsius));
  if (region != 0) return region;
  if (!range_checks_enabled()) return extrapolation_region(p_bar, t_celsius);
  report_outside_if97(p_bar, t_celsius);
  return 0;
}

bool admits_region3_temperature(double t_celsius) noexcept {
  return within(temperature_celsius(t_celsius), 350.0, 590.0, "region 3");
}

bool admits_saturation_temperature(double t_celsius) noexcept {
  return within(temperature_celsius(t_celsius), 0.0, kCriticalTemperatureCelsius,
                "the saturation line");
}

bool admits_saturation_pressure(double p_bar) noexcept {
  return within(pressure_bar(p_bar), kTriplePointPressureBar, kCriticalPressureBar,
                "the saturation line");
}

bool on_saturation_line(double p_bar, double t_celsius) noexcept {
  if (p_bar > kCriticalPressureBar || p_bar < kTriplePointPressureBar ||
      t_celsius > kCriticalTemperatureCelsius || t_celsius < 0.0) {
    return false;
  }
  const Settings& s = settings();
  const double saturation_temperature = celsius(if97::saturation_temperature(megapascal(p_bar)));
  if (std::fabs(t_celsius - saturation_temperature) <= setting(s.delta_ts)) return true;
  const double saturation_pressure = bar(if97::saturation_pressure(kelvin(t_celsius)));
  return std::fabs(p_bar - saturation_pressure) <= setting(s.delta_pressure);
}

}  // namespace tulkvr6::water
