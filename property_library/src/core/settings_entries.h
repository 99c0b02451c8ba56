// The entries of the settings, the version and the last-error state.
// A setter returns the value in force after the call; a refused value keeps
// the old one, which is returned, and sets code 3 with a text that says why.
#pragma once

#include "constants/physical_constants.h"

namespace tulkvr6::settings_entries {

inline constexpr double kVersion = 6.5;
inline constexpr double kAbsoluteGasConstant = constants::kMolarGasConstant;  // kJ/(kmol K)

int set_check_range_mode(int mode) noexcept;
int get_check_range_mode() noexcept;
double set_tolerance(double tolerance) noexcept;
double get_tolerance() noexcept;
int set_tolerance_mode(int mode) noexcept;
int get_tolerance_mode() noexcept;
int set_max_iteration(int count) noexcept;
int get_max_iteration() noexcept;
double set_delta_ts(double kelvin) noexcept;
double get_delta_ts() noexcept;
double set_delta_pressure(double bar) noexcept;
double get_delta_pressure() noexcept;
double set_init_water_density(double density) noexcept;
double get_init_water_density() noexcept;
double set_init_steam_density(double density) noexcept;
double get_init_steam_density() noexcept;
int set_calc_diss_mode(int mode) noexcept;
int get_calc_diss_mode() noexcept;

double get_version() noexcept;
double get_absolute_gas_constant() noexcept;

// Ordinals 235, 236 and 237. Reading the code or the text leaves both as
// they are; setting the code replaces the text by one that says so.
int set_last_error_code(int code) noexcept;
int get_last_error() noexcept;
const char* get_last_error_text() noexcept;

}  // namespace tulkvr6::settings_entries
