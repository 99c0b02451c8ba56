// The library's settings, one set for the whole process. Each value is an
// atomic of its own, so an entry on one thread may read while another thread
// calls a setter; an entry reads each value it needs once per call. Only the
// setter entries (settings_entries.cpp) change them, after validation.
#pragma once

#include <atomic>

#include "core/call_state.h"

namespace tulkvr6 {

// The bounds of the iteration settings. A relative tolerance below a few units
// of round-off (2.2e-16) asks for what doubles cannot hold; the same number
// bounds the absolute mode, whose units (MPa, kJ/kg) make 1e-15 finer than
// the round-off of every value above 5 of them, and the mode may change after
// the tolerance is set. Every iteration also stops when a step no longer
// changes its unknown, so these bounds keep each element to a bounded time:
// at most kMaxIterationLimit steps. A tolerance must also ask for something:
// from a relative 1 on, any value matches, and an inverse would answer its
// first guess; up to kMaxTolerance (1 %, or 0.01 in the absolute mode's
// units) every inverse still returns a state that meets it.
inline constexpr double kMinTolerance = 1e-15;
inline constexpr double kMaxTolerance = 1e-2;
inline constexpr int kMaxIterationLimit = 10000;

struct Settings {
  std::atomic<int> check_range_mode{1};       // 1: out-of-range inputs are errors; 0: extrapolate
  std::atomic<double> tolerance{1e-10};       // of every iteration
  std::atomic<int> tolerance_mode{0};         // 0 relative, 1 absolute
  std::atomic<int> max_iteration{100};        // steps of every iteration
  std::atomic<double> delta_ts{1e-3};         // K: band around t_s(p) that counts as saturated
  std::atomic<double> delta_pressure{1e-5};   // bar: band around p_s(t) that counts as saturated
  std::atomic<double> init_water_density{600.0};  // kg/m^3: start of liquid-like density iterations
  std::atomic<double> init_steam_density{200.0};  // kg/m^3: start of vapour-like density iterations
  std::atomic<int> calc_diss_mode{0};         // gas dissociation: 0 off
};

namespace detail {
inline Settings current_settings;
}  // namespace detail

// Reads one value; the order of reads between settings does not matter.
template <typename Value>
Value setting(const std::atomic<Value>& value) noexcept {
  return value.load(std::memory_order_relaxed);
}

inline const Settings& settings() noexcept { return detail::current_settings; }
inline Settings& mutable_settings() noexcept { return detail::current_settings; }

// The settings as one call of an entry sees them. Every entry of the export
// table starts a call (start_call, call_state.h); the first read of a
// setting in that call takes it, with the settings read alongside it, into
// the calling thread's copy, and every later read in the same call, however
// deep in the iterations, sees that copy: a setter running on another
// thread meanwhile changes the next call, never half of this one. The copy
// belongs to the calling thread, so no other thread can touch it; it is
// taken by groups (the modes, the iteration settings, the saturation bands,
// the start densities) so that an entry pays only for what it reads.
struct SettingValues {
  int check_range_mode;
  int calc_diss_mode;
  double tolerance;
  int tolerance_mode;
  int max_iteration;
  double delta_ts;
  double delta_pressure;
  double init_water_density;
  double init_steam_density;
};

namespace detail {
// Read by every entry that reads a setting, so it sits in the static TLS
// block (as the call's state does): an access is a plain load, not a call
// into the dynamic linker. Which groups it holds for this call is the
// call's state (call_state.h).
extern constinit thread_local SettingValues snapshot __attribute__((tls_model("initial-exec")));

// The call's copy, with the group `bit` taken by take(values) on its first
// read in the call.
template <unsigned Bit, typename Take>
const SettingValues& with_group(Take take) noexcept {
  unsigned& taken = call_state.settings_taken;
  if (!(taken & Bit)) [[unlikely]] {
    take(snapshot);
    taken |= Bit;
  }
  return snapshot;
}

inline const SettingValues& with_modes() noexcept {
  return with_group<1u>([](SettingValues& v) noexcept {
    v.check_range_mode = setting(current_settings.check_range_mode);
    v.calc_diss_mode = setting(current_settings.calc_diss_mode);
  });
}
inline const SettingValues& with_iteration() noexcept {
  return with_group<2u>([](SettingValues& v) noexcept {
    v.tolerance = setting(current_settings.tolerance);
    v.tolerance_mode = setting(current_settings.tolerance_mode);
    v.max_iteration = setting(current_settings.max_iteration);
  });
}
inline const SettingValues& with_bands() noexcept {
  return with_group<4u>([](SettingValues& v) noexcept {
    v.delta_ts = setting(current_settings.delta_ts);
    v.delta_pressure = setting(current_settings.delta_pressure);
  });
}
inline const SettingValues& with_start_densities() noexcept {
  return with_group<8u>([](SettingValues& v) noexcept {
    v.init_water_density = setting(current_settings.init_water_density);
    v.init_steam_density = setting(current_settings.init_steam_density);
  });
}
}  // namespace detail

// The calling thread's next read of a setting takes it afresh.
inline void retake_settings() noexcept { detail::call_state.settings_taken = 0; }

// call_settings().tolerance() and so on: this call's value of each setting.
struct CallSettings {
  int check_range_mode() const noexcept { return detail::with_modes().check_range_mode; }
  int calc_diss_mode() const noexcept { return detail::with_modes().calc_diss_mode; }
  double tolerance() const noexcept { return detail::with_iteration().tolerance; }
  int tolerance_mode() const noexcept { return detail::with_iteration().tolerance_mode; }
  int max_iteration() const noexcept { return detail::with_iteration().max_iteration; }
  double delta_ts() const noexcept { return detail::with_bands().delta_ts; }
  double delta_pressure() const noexcept { return detail::with_bands().delta_pressure; }
  double init_water_density() const noexcept {
    return detail::with_start_densities().init_water_density;
  }
  double init_steam_density() const noexcept {
    return detail::with_start_densities().init_steam_density;
  }
};
inline CallSettings call_settings() noexcept { return {}; }

inline bool range_checks_enabled() noexcept { return call_settings().check_range_mode() != 0; }

}  // namespace tulkvr6
