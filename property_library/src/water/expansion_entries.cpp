#include "water/expansion_entries.h"

#include "core/number_text.h"
#include "if97/if97.h"
#include "water/input_checks.h"
#include "water/ranges.h"
#include "water/states.h"
#include "water/units.h"

namespace tulkvr6::water {
namespace {

// The start state: two-phase with x0 on the saturation line (PTXPEFF),
// else the state of (p, t0) in the region found.
std::optional<SolvedState> start_state(double p, double t0, double x0) noexcept {
  if (x0 >= 0.0 && on_saturation_line(p, t0)) {
    const auto pair = saturated_pair(celsius(if97::saturation_temperature(megapascal(p))));
    if (!pair) return std::nullopt;
    return two_phase(*pair, x0);
  }
  const auto state = state_pt<if97::Order::second, Equation::found>(p, t0);
  if (!state) return std::nullopt;
  return one_phase(if97::region_p_T(megapascal(p), kelvin(t0)), *state);
}

}  // namespace

bool valid_expansion(double p, double t0, const double* x0, double p1, double eff) noexcept {
  const Argument pressure{"p", "bar", p};
  const Argument start_temperature{"t0", "\u00b0C", t0};
  const Argument end_pressure{"p1", "bar", p1};
  const Argument efficiency{"eff", "", eff};
  const Argument fraction_argument{"x0", "kg/kg", x0 != nullptr ? *x0 : 0.0};
  if (!finite(pressure, start_temperature, end_pressure, efficiency, fraction_argument) ||
      !positive(pressure) || !positive(end_pressure)) {
    return false;
  }
  if (!(eff > 0.0 && eff <= 1.0)) {
    report_error(ErrorCode::kInvalidArgument,
                 "eff = %s is outside (0, 1], the range of an isentropic efficiency",
                 number_text(eff).c_str());
    return false;
  }
  if (x0 != nullptr && !(*x0 >= 0.0 && *x0 <= 1.0)) {
    report_error(ErrorCode::kInvalidArgument,
                 "x0 = %s is outside 0 .. 1, the range of a vapour fraction",
                 number_text(*x0).c_str());
    return false;
  }
  return true;
}

std::optional<SolvedState> expansion_end(double p, double t0, double x0, double p1,
                                         double eff) noexcept {
  const auto start = start_state(p, t0, x0);
  if (!start || p1 == p) return start;
  const double h0 = value_of<Property::H>(*start);
  const auto isentropic = state_p_given<Quantity::s>(Qualifier::found, p1, value_of<Property::S>(*start));
  if (!isentropic) return std::nullopt;
  const double h1s = value_of<Property::H>(*isentropic);
  const double h1 = p1 < p ? h0 - eff * (h0 - h1s) : h0 + (h1s - h0) / eff;
  return state_p_given<Quantity::h>(Qualifier::found, p1, h1);
}

}  // namespace tulkvr6::water
