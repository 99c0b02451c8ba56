#include "water/states.h"

#include <cmath>

#include "core/last_error.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "water/iteration_settings.h"
#include "water/ranges.h"
#include "water/states_rho_t.h"
#include "water/units.h"

namespace tulkvr6::water {
namespace {

void report_not_converged(const char* what, double p_bar, double t_celsius) noexcept {
  report_error(ErrorCode::kNotConverged,
               "%s did not converge at p = %s bar, t = %s \u00b0C within MAXITERATION = %d steps",
               what, number_text(p_bar).c_str(), number_text(t_celsius).c_str(),
               call_settings().max_iteration());
}

}  // namespace

void report_no_state(const char* equation, double p_bar, double t_celsius, double v) noexcept {
  report_error(ErrorCode::kOutOfRange,
               "no state of %s at p = %s bar, t = %s \u00b0C: its equation gives v = %s m^3/kg",
               equation, number_text(p_bar).c_str(), number_text(t_celsius).c_str(),
               number_text(v).c_str());
}

namespace {

bool arguments_pt(double p_bar, double t_celsius) noexcept {
  return finite(pressure_bar(p_bar), temperature_celsius(t_celsius)) &&
         positive(pressure_bar(p_bar)) && above_absolute_zero(t_celsius);
}

}  // namespace

int checked_region_pt(double p_bar, double t_celsius) noexcept {
  return arguments_pt(p_bar, t_celsius) ? region_of(p_bar, t_celsius) : 0;
}

bool checked_pt(Equation equation, double p_bar, double t_celsius) noexcept {
  return arguments_pt(p_bar, t_celsius) && admits(equation, p_bar, t_celsius);
}

template <if97::Order O>
std::optional<if97::State> region3_pt_solved(double p_mpa, double temperature) noexcept {
  const if97::IterationControl control = iteration_control();
  if (auto state = if97::region3_p_T<O>(p_mpa, temperature, control)) return state;
  // The start from the backward equation failed (near the critical point):
  // try again from the start density of the phase that (p, T) points to.
  const bool liquid_like = temperature < if97::kCriticalTemperature
                               ? p_mpa >= if97::saturation_pressure(temperature)
                               : p_mpa >= if97::kCriticalPressure;
  const CallSettings s = call_settings();
  const double start =
      liquid_like ? s.init_water_density() : s.init_steam_density();
  return if97::region3_p_T_from<O>(p_mpa, temperature, start, control);
}

template <if97::Order O>
std::optional<if97::State> region3_pt(double p_bar, double t_celsius) noexcept {
  auto state = region3_pt_solved<O>(megapascal(p_bar), kelvin(t_celsius));
  if (!state) report_not_converged("the region-3 density iteration", p_bar, t_celsius);
  return state;
}

template <if97::Order O>
std::optional<if97::State> state_rho_t(double rho, double t_celsius) noexcept {
  if (!above_absolute_zero(t_celsius)) return std::nullopt;
  if (!admits_region3_temperature(t_celsius)) return std::nullopt;
  const if97::State state = if97::region3_rho_T<O>(rho, kelvin(t_celsius));
  if (!region3_pressure_admitted(rho, t_celsius, state.p)) return std::nullopt;
  return state;
}

template std::optional<if97::State> region3_pt_solved<if97::Order::second>(double,
                                                                        double) noexcept;
template std::optional<if97::State> region3_pt<if97::Order::first>(double, double) noexcept;
template std::optional<if97::State> region3_pt<if97::Order::second>(double, double) noexcept;
template std::optional<if97::State> state_rho_t<if97::Order::first>(double, double) noexcept;
template std::optional<if97::State> state_rho_t<if97::Order::second>(double, double) noexcept;

std::optional<if97::State> state_region3_from(double p_bar, double t_celsius, double rho0) noexcept {
  if (!above_absolute_zero(t_celsius)) return std::nullopt;
  if (!admits(Equation::region3, p_bar, t_celsius)) return std::nullopt;
  if (auto state = if97::region3_p_T_from<if97::Order::first>(megapascal(p_bar), kelvin(t_celsius),
                                                              rho0, iteration_control())) {
    return state;
  }
  report_not_converged("the region-3 density iteration from r0", p_bar, t_celsius);
  return std::nullopt;
}

std::optional<if97::SaturatedPair> saturated_pair(double t_celsius) noexcept {
  if (!above_absolute_zero(t_celsius)) return std::nullopt;
  if (!admits_saturation_temperature(t_celsius)) return std::nullopt;
  if (auto pair = if97::saturated_states(kelvin(t_celsius), iteration_control())) return pair;
  report_error(ErrorCode::kNotConverged,
               "the saturated states at t = %s \u00b0C did not converge within MAXITERATION = %d "
               "steps",
               number_text(t_celsius).c_str(), call_settings().max_iteration());
  return std::nullopt;
}

}  // namespace tulkvr6::water
