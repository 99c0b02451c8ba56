// The entries that return a whole property set through fourteen pointers:
// v, u, s, h, cv, w, then (dv/dp)_T, (du/dp)_T, (ds/dp)_T, (dh/dp)_T per bar
// and (dv/dT)_p, (du/dT)_p, (ds/dT)_p, (dh/dT)_p per K, in library units.
// They return cp. On failure every result, returned or written, is NaN.
#pragma once

#include <optional>

#include "core/failure_value.h"
#include "if97/if97.h"
#include "water/equation.h"
#include "water/input_checks.h"
#include "water/states.h"

namespace tulkvr6::water {

// Writes the set of a state (or NaN everywhere without one) through the
// pointers that are not null, and returns cp.
double write_property_set(const std::optional<if97::State>& state, double* const (&results)[14]) noexcept;

template <Equation E>
double property_set_pt(double p, double t, double* v, double* u, double* s, double* h, double* cv,
                       double* w, double* dv_dp, double* du_dp, double* ds_dp, double* dh_dp,
                       double* dv_dt, double* du_dt, double* ds_dt, double* dh_dt) noexcept {
  double* const results[14] = {v, u, s, h, cv, w, dv_dp, du_dp, ds_dp, dh_dp, dv_dt, du_dt, ds_dt, dh_dt};
  if (!finite(pressure_bar(p), temperature_celsius(t)) || !positive(pressure_bar(p))) {
    return write_property_set(std::nullopt, results);
  }
  return write_property_set(state_pt<if97::Order::second, E>(p, t), results);
}

double property_set_rho_t(double rho, double t, double* v, double* u, double* s, double* h,
                          double* cv, double* w, double* dv_dp, double* du_dp, double* ds_dp,
                          double* dh_dp, double* dv_dt, double* du_dt, double* ds_dt,
                          double* dh_dt) noexcept;

std::optional<if97::State> saturated_state(double t, Phase phase) noexcept;

template <Phase Ph>
double property_set_saturated(double t, double* v, double* u, double* s, double* h, double* cv,
                              double* w, double* dv_dp, double* du_dp, double* ds_dp,
                              double* dh_dp, double* dv_dt, double* du_dt, double* ds_dt,
                              double* dh_dt) noexcept {
  double* const results[14] = {v, u, s, h, cv, w, dv_dp, du_dp, ds_dp, dh_dp, dv_dt, du_dt, ds_dt, dh_dt};
  return write_property_set(saturated_state(t, Ph), results);
}

}  // namespace tulkvr6::water
