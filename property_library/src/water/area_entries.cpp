#include "water/area_entries.h"

#include "core/failure_value.h"
#include "if97/if97.h"
#include "water/input_checks.h"
#include "water/ranges.h"
#include "water/units.h"

namespace tulkvr6::water {
namespace {

constexpr int kTwoPhase = 4;

bool valid(double p, double t) noexcept {
  return finite(pressure_bar(p), temperature_celsius(t)) && positive(pressure_bar(p)) &&
         above_absolute_zero(t);
}

int area(double p, double t) noexcept {
  if (on_saturation_line(p, t)) return kTwoPhase;
  return if97::region_p_T(megapascal(p), kelvin(t));
}

}  // namespace

int water_state_area(double p, double t) noexcept {
  if (!valid(p, t)) return failure_value<int>();
  return area(p, t);
}

int water_state_area2(double p, double t) noexcept {
  if (!valid(p, t)) return failure_value<int>();
  const int region = area(p, t);
  if (region != 2) return region;
  return 20 + if97::region2_subregion(megapascal(p), kelvin(t));
}

int phase_state_pt(double p, double t) noexcept {
  if (!valid(p, t)) return failure_value<int>();
  if (on_saturation_line(p, t)) return kTwoPhase;
  if (area(p, t) == 0 && region_of(p, t) == 0) return failure_value<int>();
  const double p_mpa = megapascal(p);
  const double temperature = kelvin(t);
  const bool above_critical_pressure = p_mpa > if97::kCriticalPressure;
  const bool above_critical_temperature = temperature > if97::kCriticalTemperature;
  if (above_critical_pressure && above_critical_temperature) return 3;
  if (above_critical_temperature) return 2;
  if (above_critical_pressure) return 1;
  return p_mpa >= if97::saturation_pressure(temperature) ? 1 : 2;
}

}  // namespace tulkvr6::water
