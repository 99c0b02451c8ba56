#include "water/release_entries.h"

#include <cmath>
#include <optional>

#include "core/failure_value.h"
#include "core/last_error.h"
#include "core/number_text.h"
#include "if97/backward/backward.h"
#include "if97/if97.h"
#include "if97/region4/saturated_density_estimates.h"
#include "releases/releases.h"
#include "water/input_checks.h"
#include "water/ranges.h"
#include "water/states.h"
#include "water/units.h"

namespace tulkvr6::water {
namespace {

using validity::range;
using validity::Scope;
using validity::Variable;

// Every release here is a function of the absolute temperature; below
// absolute zero an argument describes no state, whatever the range mode.
bool above_absolute_zero(double t) noexcept {
  if (kelvin(t) > 0.0) return true;
  report_error(ErrorCode::kInvalidArgument, "t = %s \u00b0C is not above absolute zero",
               number_text(t).c_str());
  return false;
}

bool valid_temperature(double t) noexcept {
  return finite(temperature_celsius(t)) && above_absolute_zero(t);
}

// With CHECKRANGEMODE 0 an equation may be asked where it has no value (a
// pole, a negative square root): that is an error, never a result.
double checked_result(double value, const validity::Range& range_row) noexcept {
  if (std::isfinite(value)) return value;
  report_error(ErrorCode::kOutOfRange, "%s gives no finite value at these arguments",
               range_row.name);
  return kNaN;
}

// The IF97 density at (p, t), in the region found; the region finder checks
// IF97's range.
std::optional<double> if97_density(double p, double t) noexcept {
  const auto state = state_pt<if97::Order::first, Equation::found>(p, t);
  if (!state) return std::nullopt;
  return 1.0 / state->v;
}

bool valid_pressure_and_temperature(double p, double t) noexcept {
  return finite(pressure_bar(p)) && valid_temperature(t) && positive(pressure_bar(p));
}

Argument wavelength_argument(double wavelength) noexcept {
  const validity::VariableUnits units = validity::variable_units(Variable::wavelength);
  return Argument{units.symbol, units.library_unit, wavelength};
}

constexpr const validity::Range& kSurfaceTensionTemperatures =
    range(Scope::surface_tension, Variable::temperature);
constexpr const validity::Range& kDielectricTemperatures =
    range(Scope::dielectric_constant, Variable::temperature);
constexpr const validity::Range& kDielectricPressures =
    range(Scope::dielectric_constant, Variable::pressure);
constexpr const validity::Range& kRefractiveTemperatures =
    range(Scope::refractive_index, Variable::temperature);
constexpr const validity::Range& kRefractiveDensities =
    range(Scope::refractive_index, Variable::density);
constexpr const validity::Range& kRefractiveWavelengths =
    range(Scope::refractive_index, Variable::wavelength);
constexpr const validity::Range& kIonizationTemperatures =
    range(Scope::ionization_constant, Variable::temperature);
constexpr const validity::Range& kIonizationPressures =
    range(Scope::ionization_constant, Variable::pressure);
constexpr const validity::Range& kMeltingTemperatures =
    range(Scope::melting_ice_ih, Variable::temperature);
constexpr const validity::Range& kSublimationTemperatures =
    range(Scope::sublimation, Variable::temperature);
constexpr const validity::Range& kEstimateTemperatures =
    range(Scope::saturated_density_estimates, Variable::temperature);
constexpr const validity::Range& kSaturatedLiquidEntropies =
    range(Scope::saturated_liquid_hs, Variable::entropy);
constexpr const validity::Range& kSaturatedVapourEntropies =
    range(Scope::saturated_vapour_hs, Variable::entropy);

double refractive_index_checked(double rho, double t, double wavelength) noexcept {
  if (!within(kRefractiveDensities, rho)) return kNaN;
  return checked_result(releases::refractive_index(rho, kelvin(t), wavelength),
                        kRefractiveTemperatures);
}

// Saturated densities exist only up to the critical point, in either range
// mode.
double saturated_density_estimate_at(double t, double (*estimate)(double)) noexcept {
  if (!valid_temperature(t) || !not_above(kEstimateTemperatures, t) ||
      !within(kEstimateTemperatures, t)) {
    return kNaN;
  }
  return checked_result(estimate(kelvin(t)), kEstimateTemperatures);
}

}  // namespace

double surface_tension_at(double t) noexcept {
  // No interface above the critical point, in either range mode.
  if (!valid_temperature(t) || !not_above(kSurfaceTensionTemperatures, t) ||
      !within(kSurfaceTensionTemperatures, t)) {
    return kNaN;
  }
  return checked_result(releases::surface_tension(kelvin(t)), kSurfaceTensionTemperatures);
}

double dielectric_constant_pt(double p, double t) noexcept {
  if (!valid_pressure_and_temperature(p, t) || !within(kDielectricTemperatures, t) ||
      !within(kDielectricPressures, p)) {
    return kNaN;
  }
  const auto rho = if97_density(p, t);
  if (!rho) return kNaN;
  return checked_result(releases::dielectric_constant(*rho, kelvin(t)), kDielectricTemperatures);
}

double dielectric_constant_rt(double rho, double t) noexcept {
  if (!finite(density(rho)) || !valid_temperature(t) || !positive(density(rho)) ||
      !within(kDielectricTemperatures, t)) {
    return kNaN;
  }
  return checked_result(releases::dielectric_constant(rho, kelvin(t)), kDielectricTemperatures);
}

double refractive_index_ptl(double p, double t, double wavelength) noexcept {
  const Argument lambda = wavelength_argument(wavelength);
  if (!finite(lambda) || !valid_pressure_and_temperature(p, t) || !positive(lambda) ||
      !within(kRefractiveTemperatures, t) || !within(kRefractiveWavelengths, wavelength)) {
    return kNaN;
  }
  const auto rho = if97_density(p, t);
  if (!rho) return kNaN;
  return refractive_index_checked(*rho, t, wavelength);
}

double refractive_index_rtl(double rho, double t, double wavelength) noexcept {
  const Argument lambda = wavelength_argument(wavelength);
  // The release holds down to rho = 0, the vacuum (n = 1).
  if (!finite(density(rho), lambda) || !valid_temperature(t) || !not_negative(density(rho)) ||
      !positive(lambda) || !within(kRefractiveTemperatures, t) ||
      !within(kRefractiveWavelengths, wavelength)) {
    return kNaN;
  }
  return refractive_index_checked(rho, t, wavelength);
}

double ionization_constant_pt(double p, double t) noexcept {
  if (!valid_pressure_and_temperature(p, t) || !within(kIonizationTemperatures, t) ||
      !within(kIonizationPressures, p)) {
    return kNaN;
  }
  const auto rho = if97_density(p, t);
  if (!rho) return kNaN;
  return checked_result(releases::ionization_constant(*rho, kelvin(t)), kIonizationTemperatures);
}

// The release holds down to rho = 0, the ideal gas, and tabulates a check
// value there. Its pressure limit needs an equation of state beyond IF97's
// range; the temperature is what (rho, t) can check.
double ionization_constant_rt(double rho, double t) noexcept {
  if (!finite(density(rho)) || !valid_temperature(t) || !not_negative(density(rho)) ||
      !within(kIonizationTemperatures, t)) {
    return kNaN;
  }
  return checked_result(releases::ionization_constant(rho, kelvin(t)), kIonizationTemperatures);
}

double melting_pressure_ice_ih_at(double t) noexcept {
  if (!valid_temperature(t) || !within(kMeltingTemperatures, t)) return kNaN;
  return bar(checked_result(releases::melting_pressure_ice_ih(kelvin(t)), kMeltingTemperatures));
}

double sublimation_pressure_at(double t) noexcept {
  if (!valid_temperature(t) || !within(kSublimationTemperatures, t)) return kNaN;
  return bar(checked_result(releases::sublimation_pressure(kelvin(t)), kSublimationTemperatures));
}

double saturated_liquid_density_estimate_at(double t) noexcept {
  return saturated_density_estimate_at(t, &if97::saturated_liquid_density_estimate);
}

double saturated_vapour_density_estimate_at(double t) noexcept {
  return saturated_density_estimate_at(t, &if97::saturated_vapour_density_estimate);
}

// The two boundary equations meet at the critical entropy: the saturated
// liquid line ends there, and the vapour line begins, in either range mode.
// Their own values, as ROUGHRS gives the auxiliary densities, not the
// saturated enthalpies of the basic equations.
double saturated_liquid_enthalpy_estimate_at(double s) noexcept {
  const Argument entropy{"s", "kJ/(kg K)", s};
  if (!finite(entropy) || !not_above(kSaturatedLiquidEntropies, s) ||
      !within(kSaturatedLiquidEntropies, s)) {
    return kNaN;
  }
  return checked_result(if97::saturated_liquid_enthalpy_s(s), kSaturatedLiquidEntropies);
}

double saturated_vapour_enthalpy_estimate_at(double s) noexcept {
  const Argument entropy{"s", "kJ/(kg K)", s};
  if (!finite(entropy) || !not_below(kSaturatedVapourEntropies, s) ||
      !within(kSaturatedVapourEntropies, s)) {
    return kNaN;
  }
  return checked_result(if97::saturated_vapour_enthalpy_s(s), kSaturatedVapourEntropies);
}

}  // namespace tulkvr6::water
