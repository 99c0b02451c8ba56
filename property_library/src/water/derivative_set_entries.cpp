#include "water/derivative_set_entries.h"

#include "water/property_entries.h"

namespace tulkvr6::water {

double write_property_set(const std::optional<if97::State>& state, double* const (&results)[14]) noexcept {
  double values[14];
  double cp = kNaN;
  // cp, w and the derivatives at constant T or p need a stable state (see
  // stable_for): the whole set fails without one.
  if (state && stable_for("the property set", *state)) {
    const if97::State& x = *state;
    // Pressure derivatives come per MPa from the equations; per bar is a tenth.
    const double values_of_state[14] = {x.v,  x.u,  x.s,  x.h,  x.cv, x.w,
                                        x.dv_dp_T / 10.0, x.du_dp_T / 10.0,
                                        x.ds_dp_T / 10.0, x.dh_dp_T / 10.0,
                                        x.dv_dT_p, x.du_dT_p, x.ds_dT_p, x.dh_dT_p};
    for (int i = 0; i < 14; ++i) values[i] = values_of_state[i];
    cp = x.cp;
  } else {
    for (double& value : values) value = kNaN;
  }
  for (int i = 0; i < 14; ++i) {
    if (results[i] != nullptr) *results[i] = values[i];
  }
  return cp;
}

double property_set_rho_t(double rho, double t, double* v, double* u, double* s, double* h,
                          double* cv, double* w, double* dv_dp, double* du_dp, double* ds_dp,
                          double* dh_dp, double* dv_dt, double* du_dt, double* ds_dt,
                          double* dh_dt) noexcept {
  double* const results[14] = {v, u, s, h, cv, w, dv_dp, du_dp, ds_dp, dh_dp, dv_dt, du_dt, ds_dt, dh_dt};
  if (!finite(density(rho), temperature_celsius(t)) || !positive(density(rho))) {
    return write_property_set(std::nullopt, results);
  }
  return write_property_set(state_rho_t<if97::Order::second>(rho, t), results);
}

std::optional<if97::State> saturated_state(double t, Phase phase) noexcept {
  if (!finite(temperature_celsius(t))) return std::nullopt;
  const auto pair = saturated_pair(t);
  if (!pair) return std::nullopt;
  return phase_of(*pair, phase);
}

}  // namespace tulkvr6::water
