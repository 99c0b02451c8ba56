#include "gases/gas_entries.h"

#include <cmath>

#include "constants/physical_constants.h"
#include "core/failure_value.h"
#include "core/last_error.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "gas_physics/chemical_equilibrium.h"
#include "gas_physics/inverses.h"
#include "gas_physics/mixture.h"
#include "gases/gas_specification_cache.h"
#include "gases/registry.h"
#include "ranges/range_table.h"
#include "solvers/bracketed_newton.h"

namespace tulkvr6::gases {
namespace {

constexpr double kKelvinOffset = constants::kKelvinAtZeroCelsius;

double kelvin(double t) noexcept { return t + kKelvinOffset; }

// --- the gas a call names ---

// Reports why an identifier names no gas with properties; false then.
bool report_registry(RegistryStatus status, int id) noexcept {
  switch (status) {
    case RegistryStatus::ok: return true;
    case RegistryStatus::empty_mixture:
      report_error(ErrorCode::kUnknownMixture, "mixture %d is empty: it has no properties", id);
      return false;
    case RegistryStatus::unknown_identifier:
      report_error(ErrorCode::kUnknownMixture, "id = %d names no gas or mixture", id);
      return false;
    default:
      report_error(ErrorCode::kUnknownMixture, "id = %d names no gas with properties", id);
      return false;
  }
}

// The gas a call names, by identifier or by text, in place 0 or 1 of the
// thread's kept mixtures (a call that reads two gases uses both).
const Mixture* gas_of(int id, int place) noexcept {
  RegistryStatus status;
  const Mixture* gas = mixture_for_call(id, place, status);
  report_registry(status, id);
  return gas;
}

const Mixture* gas_of(const char* text, int place) noexcept {
  if (text != nullptr) return mixture_of_text(text, place);
  report_error(ErrorCode::kInvalidArgument, "the gas specification is missing (null)");
  return nullptr;
}

// --- the checks every property makes ---

bool dissociating() noexcept { return call_settings().calc_diss_mode() == 1; }

// Where the gas's data hold: its components' ranges, and in chemical
// equilibrium those of every species its elements can form.
void gas_range(const Mixture& gas, double& t_low, double& t_high) noexcept {
  if (dissociating()) {
    equilibrium_range(gas, t_low, t_high);
  } else {
    t_low = gas.t_low;
    t_high = gas.t_high;
  }
}

bool temperature_usable(const Mixture& gas, double t) noexcept {
  if (!std::isfinite(t)) {
    report_error(ErrorCode::kInvalidArgument, "t = %s °C is not a finite temperature",
                 number_text(t).c_str());
    return false;
  }
  const double T = kelvin(t);
  if (!(T > 0)) {
    report_error(ErrorCode::kInvalidArgument, "t = %s °C is at or below absolute zero",
                 number_text(t).c_str());
    return false;
  }
  if (!range_checks_enabled()) return true;
  double t_low, t_high;
  gas_range(gas, t_low, t_high);
  // The range's ends with the allowance for printed limits, so that a
  // temperature given as printed (t_low - 273.15 comes back as t_low give or
  // take an ulp) counts as on them.
  if (!validity::contains(t_low, t_high, T)) {
    report_error(ErrorCode::kOutOfRange,
                 "t = %s °C is outside %s °C to %s °C, the range of the gas's polynomial data",
                 number_text(t).c_str(), number_text(t_low - kKelvinOffset).c_str(),
                 number_text(t_high - kKelvinOffset).c_str());
    return false;
  }
  return true;
}

bool pressure_usable(double p) noexcept {
  if (std::isfinite(p) && p > 0) return true;
  report_error(ErrorCode::kInvalidArgument, "p = %s bar is not a positive finite pressure",
               number_text(p).c_str());
  return false;
}

// The gas in chemical equilibrium at T in K and p in bar, its composition
// refined to TOLERANCE within MAXITERATION steps; code 2 otherwise.
bool equilibrium_of(const Mixture& gas, double T, double p, EquilibriumState& state) noexcept {
  const int steps = call_settings().max_iteration();
  if (kept_equilibrium(gas, T, p, call_settings().tolerance(), steps, state)) return true;
  report_error(ErrorCode::kNotConverged,
               "the chemical equilibrium of the gas at t = %s °C and p = %s bar did not converge in %d steps",
               number_text(T - kKelvinOffset).c_str(), number_text(p).c_str(), steps);
  return false;
}

// in_equilibrium: dissociating(), which an inverse reads once for all its
// steps.
template <GasProperty P>
double property_at(const Mixture& gas, double p, double T, bool in_equilibrium) noexcept {
  if (in_equilibrium) {
    EquilibriumState e;
    if (!equilibrium_of(gas, T, p, e)) return kNaN;
    if constexpr (P == GasProperty::CP) return e.cp;
    else if constexpr (P == GasProperty::CV) return e.cv;
    else if constexpr (P == GasProperty::H) return e.h;
    else if constexpr (P == GasProperty::U) return e.u;
    else if constexpr (P == GasProperty::S) return e.s;
    else return e.v;
  }
  if constexpr (P == GasProperty::CP) return cp(gas, T);
  else if constexpr (P == GasProperty::CV) return cv(gas, T);
  else if constexpr (P == GasProperty::H) return h(gas, T);
  else if constexpr (P == GasProperty::U) return u(gas, T);
  else if constexpr (P == GasProperty::S) return s(gas, T, p);
  else return v(gas, T, p);
}

template <GasProperty P>
double property_of(const Mixture& gas, double p, double t) noexcept {
  if (!pressure_usable(p) || !temperature_usable(gas, t)) return kNaN;
  return property_at<P>(gas, p, kelvin(t), dissociating());
}

// MM and GC name no state: in chemical equilibrium they are those of the
// equilibrium at the reference state, 0 °C and 1.01325 bar.
double molar_mass_of_gas(const Mixture& gas) noexcept {
  if (!dissociating()) return gas.molar_mass;
  EquilibriumState e;
  return equilibrium_of(gas, kReferenceTemperature, kReferencePressure, e) ? e.molar_mass : kNaN;
}

double gas_constant_of_gas(const Mixture& gas) noexcept {
  if (!dissociating()) return gas.gas_constant;
  EquilibriumState e;
  return equilibrium_of(gas, kReferenceTemperature, kReferencePressure, e) ? e.gas_constant : kNaN;
}

// --- inverse functions: h and s rise with T, so each has one root ---

// How an inverse of `target` stops: its residual within TOLERANCE
// (relative to the target, or absolute in TOLERANCEMODE 1), at most
// MAXITERATION steps.
InverseStop inverse_stop(double target) noexcept {
  const double tolerance = call_settings().tolerance();
  const bool absolute = call_settings().tolerance_mode() == 1;
  return {absolute ? tolerance : tolerance * std::fabs(target), call_settings().max_iteration()};
}

// The temperature (K) where f(T) = target, f rising, between the range's
// ends; code 2 after MAXITERATION steps.
template <typename Value, typename Slope>
double rising_root(double target, double low, double high, Value value, Slope slope,
                   const char* what, double given) noexcept {
  // A value beyond those at the range's ends has no temperature in it; one
  // at an end, or beyond it by no more than the allowance for printed
  // limits (as another evaluation of the same polynomial may give it), has
  // that end's.
  const double at_low = value(low), at_high = value(high);
  if (!validity::contains(at_low, at_high, target)) {
    report_error(ErrorCode::kOutOfRange,
                 "%s = %s is outside %s to %s, its values from %s °C to %s °C", what,
                 number_text(given).c_str(), number_text(at_low).c_str(),
                 number_text(at_high).c_str(), number_text(low - kKelvinOffset).c_str(),
                 number_text(high - kKelvinOffset).c_str());
    return kNaN;
  }
  if (target <= at_low) return low;
  if (target >= at_high) return high;
  const InverseStop stop = inverse_stop(target);
  const solvers::Root root =
      rising_temperature(target, low, high, at_low, at_high, value, slope, stop);
  if (root.outcome != solvers::Outcome::not_converged) return root.x;
  report_error(ErrorCode::kNotConverged, "the temperature of %s = %s did not converge in %d steps",
               what, number_text(given).c_str(), stop.max_steps);
  return kNaN;
}

// Where the inverse searches: the data's range, or beyond it when the
// polynomials may be extrapolated: 1 K to 20000 K frozen, 50 K to 8000 K in
// equilibrium, whose composition the polynomials extrapolated much further
// no longer fix (cp of some species turns negative) and which the search
// must be able to compute at both ends.
void search_range(const Mixture& gas, double& low, double& high) noexcept {
  if (range_checks_enabled()) {
    gas_range(gas, low, high);
  } else {
    low = dissociating() ? 50.0 : 1.0;
    high = dissociating() ? 8000.0 : 20000.0;
  }
}

double celsius(double T) noexcept { return std::isnan(T) ? kNaN : T - kKelvinOffset; }

bool finite_given(double value, const char* what, const char* unit) noexcept {
  if (std::isfinite(value)) return true;
  report_error(ErrorCode::kInvalidArgument, "%s = %s %s is not finite", what,
               number_text(value).c_str(), unit);
  return false;
}

// The root of an inverse function of T at p: h with slope cp, or s with
// slope cp / T, frozen or in equilibrium at each T (the slope's read of a
// T is the kept equilibrium of the value's). An equilibrium that does not
// converge leaves code 2, whatever the search made of its NaN.
template <GasProperty Value>
double inverse_in_t(const Mixture& gas, double p, double given, const char* what) noexcept {
  double low, high;
  search_range(gas, low, high);
  bool unsolved = false;
  const auto checked = [&](double value) {
    if (std::isnan(value)) unsolved = true;
    return value;
  };
  const bool in_equilibrium = dissociating();
  const double found = rising_root(
      given, low, high,
      [&](double T) { return checked(property_at<Value>(gas, p, T, in_equilibrium)); },
      [&](double T) {
        const double c = checked(property_at<GasProperty::CP>(gas, p, T, in_equilibrium));
        return Value == GasProperty::S ? c / T : c;
      },
      what, given);
  if (!unsolved) return celsius(found);
  report_error(ErrorCode::kNotConverged,
               "the chemical equilibrium of the gas did not converge in %d steps on the way to t(%s = %s)",
               call_settings().max_iteration(), what, number_text(given).c_str());
  return kNaN;
}

double t_of_h(const Mixture& gas, double given) noexcept {
  if (!finite_given(given, "h", "kJ/kg")) return kNaN;
  return inverse_in_t<GasProperty::H>(gas, kReferencePressure, given, "h");
}

double t_of_s(const Mixture& gas, double p, double given) noexcept {
  if (!pressure_usable(p) || !finite_given(given, "s", "kJ/(kg K)")) return kNaN;
  return inverse_in_t<GasProperty::S>(gas, p, given, "s");
}

bool finite_positive_pressure(double p, double t, double given) noexcept {
  if (std::isfinite(p) && p > 0) return true;
  report_error(ErrorCode::kOutOfRange, "no finite positive pressure has s = %s kJ/(kg K) at t = %s °C",
               number_text(given).c_str(), number_text(t).c_str());
  return false;
}

// The pressure of s in chemical equilibrium at T; code 2 after
// MAXITERATION steps or where an equilibrium on the way did not converge,
// code 1 where no finite positive pressure has the value.
double p_in_equilibrium(const Mixture& gas, double T, double given) noexcept {
  const InverseStop stop = inverse_stop(given);
  EquilibriumState at_one_bar;
  if (!equilibrium_of(gas, T, 1.0, at_one_bar)) return kNaN;
  bool failed = false;
  const solvers::Root root = equilibrium_pressure_of_entropy(
      given, at_one_bar,
      [&](double p, EquilibriumState& e) noexcept {
        if (equilibrium_of(gas, T, p, e)) return true;
        failed = true;
        return false;
      },
      stop);
  if (failed) return kNaN;
  if (root.outcome == solvers::Outcome::converged) return root.x;
  if (root.outcome == solvers::Outcome::no_root) {
    finite_positive_pressure(kNaN, T - kKelvinOffset, given);
    return kNaN;
  }
  report_error(ErrorCode::kNotConverged, "the pressure of s = %s did not converge in %d steps",
               number_text(given).c_str(), stop.max_steps);
  return kNaN;
}

// Frozen, s = s(T, 1 bar) - R ln(p / 1 bar) gives p directly.
double p_of_ts(const Mixture& gas, double t, double given) noexcept {
  if (!temperature_usable(gas, t) || !finite_given(given, "s", "kJ/(kg K)")) return kNaN;
  if (dissociating()) return p_in_equilibrium(gas, kelvin(t), given);
  const double at_one_bar = s(gas, kelvin(t), 1.0);
  const double p = std::exp((at_one_bar - given) / gas.gas_constant);
  if (!finite_positive_pressure(p, t, given)) return kNaN;
  return p;
}

// --- fractions ---

double fraction_in(const Mixture& gas, const Mixture& looked_for, bool by_mass) noexcept {
  double sum = 0;
  for (std::size_t i = 0; i < gas.count; ++i) {
    const Component& c = gas.components[i];
    for (std::size_t j = 0; j < looked_for.count; ++j) {
      if (looked_for.components[j].species != c.species) continue;
      sum += by_mass ? c.mole_fraction * c.species->molar_mass / gas.molar_mass : c.mole_fraction;
    }
  }
  return sum;
}

// --- the entries over one gas or two ---

// Finds the gas that the call names, then computes from it.
template <auto Compute, typename Name, typename... Inputs>
double on_gas(Name name, Inputs... inputs) noexcept {
  const Mixture* gas = gas_of(name, 0);
  if (gas == nullptr) return kNaN;
  return Compute(*gas, inputs...);
}

// The fraction in the first gas of the second, by volume or by mass.
template <bool ByMass, typename Name>
double fraction_of_gases(Name name, Name looked_for) noexcept {
  const Mixture* gas = gas_of(name, 0);
  const Mixture* other = gas == nullptr ? nullptr : gas_of(looked_for, 1);
  if (other == nullptr) return kNaN;
  return fraction_in(*gas, *other, ByMass);
}

// What the entries compute from their gas.
template <GasProperty P>
double property_at_reference_pressure(const Mixture& gas, double t) noexcept {
  return property_of<P>(gas, kReferencePressure, t);
}

double t_of_s_at_reference_pressure(const Mixture& gas, double given) noexcept {
  return t_of_s(gas, kReferencePressure, given);
}

}  // namespace

template <GasProperty P>
double property_by_id_t(int id, double t) noexcept {
  return on_gas<property_at_reference_pressure<P>>(id, t);
}

template <GasProperty P>
  requires(has_pt_entry(P))
double property_by_id_pt(int id, double p, double t) noexcept {
  return on_gas<property_of<P>>(id, p, t);
}

template <GasProperty P>
double property_by_text_t(const char* text, double t) noexcept {
  return on_gas<property_at_reference_pressure<P>>(text, t);
}

template <GasProperty P>
  requires(has_pt_entry(P))
double property_by_text_pt(const char* text, double p, double t) noexcept {
  return on_gas<property_of<P>>(text, p, t);
}

template double property_by_id_t<GasProperty::CP>(int, double) noexcept;
template double property_by_id_t<GasProperty::CV>(int, double) noexcept;
template double property_by_id_t<GasProperty::H>(int, double) noexcept;
template double property_by_id_t<GasProperty::S>(int, double) noexcept;
template double property_by_id_t<GasProperty::U>(int, double) noexcept;
template double property_by_id_t<GasProperty::V>(int, double) noexcept;
template double property_by_id_pt<GasProperty::S>(int, double, double) noexcept;
template double property_by_id_pt<GasProperty::V>(int, double, double) noexcept;
template double property_by_text_t<GasProperty::CP>(const char*, double) noexcept;
template double property_by_text_t<GasProperty::CV>(const char*, double) noexcept;
template double property_by_text_t<GasProperty::H>(const char*, double) noexcept;
template double property_by_text_t<GasProperty::S>(const char*, double) noexcept;
template double property_by_text_t<GasProperty::U>(const char*, double) noexcept;
template double property_by_text_t<GasProperty::V>(const char*, double) noexcept;
template double property_by_text_pt<GasProperty::S>(const char*, double, double) noexcept;
template double property_by_text_pt<GasProperty::V>(const char*, double, double) noexcept;

double t_by_id_h(int id, double h) noexcept { return on_gas<t_of_h>(id, h); }
double t_by_id_s(int id, double s) noexcept { return on_gas<t_of_s_at_reference_pressure>(id, s); }
double t_by_id_ps(int id, double p, double s) noexcept { return on_gas<t_of_s>(id, p, s); }
double p_by_id_ts(int id, double t, double s) noexcept { return on_gas<p_of_ts>(id, t, s); }
double t_by_text_h(const char* text, double h) noexcept { return on_gas<t_of_h>(text, h); }
double t_by_text_s(const char* text, double s) noexcept {
  return on_gas<t_of_s_at_reference_pressure>(text, s);
}
double t_by_text_ps(const char* text, double p, double s) noexcept {
  return on_gas<t_of_s>(text, p, s);
}
double p_by_text_ts(const char* text, double t, double s) noexcept {
  return on_gas<p_of_ts>(text, t, s);
}
double molar_mass_by_id(int id) noexcept { return on_gas<molar_mass_of_gas>(id); }
double gas_constant_by_id(int id) noexcept { return on_gas<gas_constant_of_gas>(id); }
double molar_mass_by_text(const char* text) noexcept { return on_gas<molar_mass_of_gas>(text); }
double gas_constant_by_text(const char* text) noexcept { return on_gas<gas_constant_of_gas>(text); }

double volume_fraction_by_ids(int id, int looked_for) noexcept {
  return fraction_of_gases<false>(id, looked_for);
}
double mass_fraction_by_ids(int id, int looked_for) noexcept {
  return fraction_of_gases<true>(id, looked_for);
}
double volume_fraction_by_texts(const char* text, const char* looked_for) noexcept {
  return fraction_of_gases<false>(text, looked_for);
}
double mass_fraction_by_texts(const char* text, const char* looked_for) noexcept {
  return fraction_of_gases<true>(text, looked_for);
}

}  // namespace tulkvr6::gases
