#include "core/settings.h"

namespace tulkvr6::detail {

constinit thread_local bool snapshot_taken __attribute__((tls_model("initial-exec"))) = false;
constinit thread_local SettingValues snapshot = {};

const SettingValues& take_snapshot() noexcept {
  const Settings& s = settings();
  snapshot = SettingValues{setting(s.check_range_mode), setting(s.tolerance),
                           setting(s.tolerance_mode),   setting(s.max_iteration),
                           setting(s.delta_ts),         setting(s.delta_pressure),
                           setting(s.init_water_density), setting(s.init_steam_density),
                           setting(s.calc_diss_mode)};
  snapshot_taken = true;
  return snapshot;
}

}  // namespace tulkvr6::detail
