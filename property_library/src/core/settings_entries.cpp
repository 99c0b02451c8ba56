#include "core/settings_entries.h"

#include <atomic>
#include <cmath>
#include <cstdio>

#include "core/last_error.h"
#include "core/number_text.h"
#include "core/settings.h"

namespace tulkvr6::settings_entries {
namespace {

// One pattern for every setter (the export table's call has cleared the
// code): keep the value if it is valid, otherwise keep the old one and say
// why.
// A setter may race with another thread's setter of the same value: the
// value in force is one of the two, and each caller is told which.
template <typename Value, typename Valid>
Value assign(std::atomic<Value>& value, Value requested, const char* name, const char* rule,
             Valid valid) noexcept {
  if (valid(requested)) {
    value.store(requested, std::memory_order_relaxed);
    // The setter's own thread sees the new value from its next read on.
    retake_settings();
    return requested;
  }
  const Value kept = setting(value);
  report_error(ErrorCode::kInvalidArgument, "%s = %s is refused: %s; %s stays in force", name,
               number_text(static_cast<double>(requested)).c_str(), rule,
               number_text(static_cast<double>(kept)).c_str());
  return kept;
}

bool is_switch(int v) { return v == 0 || v == 1; }
bool is_positive(double v) { return std::isfinite(v) && v > 0.0; }
bool is_non_negative(double v) { return std::isfinite(v) && v >= 0.0; }

}  // namespace

int set_check_range_mode(int mode) noexcept {
  return assign(mutable_settings().check_range_mode, mode, "CHECKRANGEMODE",
                "it must be 0 or 1", is_switch);
}
int get_check_range_mode() noexcept { return setting(settings().check_range_mode); }

double set_tolerance(double tolerance) noexcept {
  char rule[96];
  std::snprintf(rule, sizeof rule, "it must be a number from %s to %s",
                number_text(kMinTolerance).c_str(), number_text(kMaxTolerance).c_str());
  return assign(mutable_settings().tolerance, tolerance, "TOLERANCE", rule,
                [](double v) { return v >= kMinTolerance && v <= kMaxTolerance; });
}
double get_tolerance() noexcept { return setting(settings().tolerance); }

int set_tolerance_mode(int mode) noexcept {
  return assign(mutable_settings().tolerance_mode, mode, "TOLERANCEMODE",
                "it must be 0 (relative) or 1 (absolute)", is_switch);
}
int get_tolerance_mode() noexcept { return setting(settings().tolerance_mode); }

int set_max_iteration(int count) noexcept {
  char rule[96];
  std::snprintf(rule, sizeof rule, "it must be a whole number from 1 to %d", kMaxIterationLimit);
  return assign(mutable_settings().max_iteration, count, "MAXITERATION", rule,
                [](int v) { return v >= 1 && v <= kMaxIterationLimit; });
}
int get_max_iteration() noexcept { return setting(settings().max_iteration); }

double set_delta_ts(double kelvin) noexcept {
  return assign(mutable_settings().delta_ts, kelvin, "DELTATS",
                "it must be a finite number of kelvin, 0 or more", is_non_negative);
}
double get_delta_ts() noexcept { return setting(settings().delta_ts); }

double set_delta_pressure(double bar) noexcept {
  return assign(mutable_settings().delta_pressure, bar, "DELTAPRESSURE",
                "it must be a finite number of bar, 0 or more", is_non_negative);
}
double get_delta_pressure() noexcept { return setting(settings().delta_pressure); }

double set_init_water_density(double density) noexcept {
  return assign(mutable_settings().init_water_density, density, "INITWATERDENSITY",
                "it must be a positive finite density in kg/m^3", is_positive);
}
double get_init_water_density() noexcept { return setting(settings().init_water_density); }

double set_init_steam_density(double density) noexcept {
  return assign(mutable_settings().init_steam_density, density, "INITSTEAMDENSITY",
                "it must be a positive finite density in kg/m^3", is_positive);
}
double get_init_steam_density() noexcept { return setting(settings().init_steam_density); }

int set_calc_diss_mode(int mode) noexcept {
  return assign(mutable_settings().calc_diss_mode, mode, "CALCDISSMODE",
                "it must be 0 (off) or 1 (on)", is_switch);
}
int get_calc_diss_mode() noexcept { return setting(settings().calc_diss_mode); }

double get_version() noexcept { return kVersion; }
double get_absolute_gas_constant() noexcept { return kAbsoluteGasConstant; }

int set_last_error_code(int code) noexcept {
  if (code == 0) {
    clear_last_error();
  } else {
    set_last_error_by_user(code);
  }
  return last_error_code();
}
int get_last_error() noexcept { return last_error_code(); }
const char* get_last_error_text() noexcept { return last_error_text(); }

}  // namespace tulkvr6::settings_entries
