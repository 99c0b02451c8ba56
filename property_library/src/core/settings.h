// The library's settings, kept for the whole process like the last-error
// state. Entries read them through settings(); only the setter entries
// (settings_entries.cpp) change them, after validation.
#pragma once

#include "if97/if97.h"

namespace tulkvr6 {

struct Settings {
  int check_range_mode = 1;       // 1: out-of-range inputs are errors; 0: extrapolate
  double tolerance = 1e-10;       // of every iteration
  int tolerance_mode = 0;         // 0 relative, 1 absolute
  int max_iteration = 100;        // steps of every iteration
  double delta_ts = 1e-3;         // K: band around t_s(p) that counts as saturated
  double delta_pressure = 1e-5;   // bar: band around p_s(t) that counts as saturated
  double init_water_density = 600.0;  // kg/m^3: start of liquid-like density iterations
  double init_steam_density = 200.0;  // kg/m^3: start of vapour-like density iterations
  int calc_diss_mode = 0;         // gas dissociation: 0 off
};

namespace detail {
inline Settings current_settings;
}  // namespace detail

inline const Settings& settings() noexcept { return detail::current_settings; }
inline Settings& mutable_settings() noexcept { return detail::current_settings; }

inline bool range_checks_enabled() noexcept { return settings().check_range_mode != 0; }

// TOLERANCE, TOLERANCEMODE and MAXITERATION as the IF97 iterations take them.
inline if97::IterationControl iteration_control() noexcept {
  const Settings& s = settings();
  return if97::IterationControl{s.tolerance, s.tolerance_mode == 1, s.max_iteration};
}

}  // namespace tulkvr6
