#include "water/pair_entries.h"

#include "core/number_text.h"
#include "if97/backward/backward.h"
#include "if97/if97.h"
#include "solvers/bracketed_newton.h"
#include "water/iteration_settings.h"
#include "water/ranges.h"
#include "water/refinement.h"
#include "water/units.h"

namespace tulkvr6::water {
namespace {

// The two results of a state, or NaN in all three on failure.
template <Property A, Property B>
double write_two(const std::optional<SolvedState>& state, double* a, double* b) noexcept {
  const double region = state ? static_cast<double>(state->region) : kNaN;
  if (a != nullptr) *a = state ? value_of<A>(*state) : kNaN;
  if (b != nullptr) *b = state ? value_of<B>(*state) : kNaN;
  return region;
}

void write_nan(double* a, double* b) noexcept {
  if (a != nullptr) *a = kNaN;
  if (b != nullptr) *b = kNaN;
}

// The range of the T_B23(h, s) equation as its release gives it.
constexpr double kB23LowestEntropy = 5.048096828;   // kJ/(kg K)
constexpr double kB23HighestEntropy = 5.260578707;  // kJ/(kg K)
constexpr double kB23LowestEnthalpy = 2.563592004e3;   // kJ/kg
constexpr double kB23HighestEnthalpy = 2.812942061e3;  // kJ/kg

bool admits_b23_hs(double h, double s) noexcept {
  return within(entropy(s), kB23LowestEntropy, kB23HighestEntropy, "the B23 line in (h, s)") &&
         within(enthalpy(h), kB23LowestEnthalpy, kB23HighestEnthalpy, "the B23 line in (h, s)");
}

}  // namespace

double b13_enthalpy_at(double s) noexcept {
  if (!finite(entropy(s)) ||
      !within(entropy(s), if97::kB13MinEntropy, if97::kSaturatedLiquidEntropyAt623,
              "the B13 line in (h, s)")) {
    return kNaN;
  }
  // On the 623.15 K isotherm s falls with p, from the saturated liquid to
  // 1000 bar (the bracket holds both with a margin): the bracketed Newton
  // iteration in p from the backward h_B13(s) and p1(h, s).
  const double T = if97::kRegion13Temperature;
  const if97::IterationControl control = iteration_control();
  const double p_low = 0.99 * if97::saturation_pressure(T);
  const double p_high = 1.01 * if97::kMaxPressure;
  if97::State state{};
  const auto sample = [&](double p) noexcept -> solvers::Sample {
    state = if97::region1<if97::Order::second>(p, T);
    return {s - state.s, -state.ds_dp_T, matches(state.s, s, control)};
  };
  const solvers::Root root = solvers::bracketed_newton(
      sample, p_low, p_high, if97::region1_pressure_hs(if97::b13_enthalpy(s), s),
      control.max_iterations,
      [s](double residual) noexcept { return within_rounding<Quantity::s>(residual, s); });
  if (root.outcome == solvers::Outcome::converged) {
    return root.x == state.p ? state.h : if97::region1<if97::Order::first>(root.x, T).h;
  }
  report_error(ErrorCode::kNotConverged,
               "h on the B13 line at s = %s kJ/(kg K) did not converge within MAXITERATION = %d "
               "steps",
               number_text(s).c_str(), control.max_iterations);
  return kNaN;
}

double b23_temperature_hs_at(double h, double s) noexcept {
  if (!valid_hs(h, s) || !admits_b23_hs(h, s)) return kNaN;
  return celsius(if97::b23_temperature_hs(h, s));
}

double b23_pressure_hs_at(double h, double s) noexcept {
  if (!valid_hs(h, s) || !admits_b23_hs(h, s)) return kNaN;
  return bar(if97::b23_pressure(if97::b23_temperature_hs(h, s)));
}

double vapour_fraction_hs(double h, double s) noexcept {
  if (!valid_hs(h, s)) return kNaN;
  const auto state = state_hs(Qualifier::found, h, s, if97::Order::first);
  return state ? vapour_fraction_of(*state) : kNaN;
}

int area_hs(double h, double s) noexcept {
  if (!valid_hs(h, s)) return failure_value<int>();
  bool outside = false;
  const auto state = state_hs(Qualifier::found, h, s, if97::Order::first, outside);
  if (state) return state->region;
  if (!outside) return failure_value<int>();
  clear_last_error();
  return 0;
}

double saturation_temperature_hs(double h, double s) noexcept {
  if (!valid_hs(h, s)) return kNaN;
  const auto state = state_hs(Qualifier::found, h, s, if97::Order::first);
  if (!state) return kNaN;
  if (state->region != kTwoPhaseRegion) {
    report_error(ErrorCode::kOutOfRange,
                 "h = %s kJ/kg, s = %s kJ/(kg K) is not a two-phase state (region %d)",
                 number_text(h).c_str(), number_text(s).c_str(), state->region);
    return kNaN;
  }
  return value_of<Property::T>(*state);
}

template <Qualifier Qu>
double pressure_temperature_hs(double h, double s, double* p, double* t) noexcept {
  if (!valid_hs(h, s)) {
    write_nan(p, t);
    return kNaN;
  }
  return write_two<Property::P, Property::T>(state_hs(Qu, h, s, if97::Order::first), p, t);
}
template double pressure_temperature_hs<Qualifier::found>(double, double, double*, double*) noexcept;
template double pressure_temperature_hs<Qualifier::region1>(double, double, double*, double*) noexcept;
template double pressure_temperature_hs<Qualifier::region2>(double, double, double*, double*) noexcept;
template double pressure_temperature_hs<Qualifier::region3>(double, double, double*, double*) noexcept;
template double pressure_temperature_hs<Qualifier::region5>(double, double, double*, double*) noexcept;

double density_temperature_3hs(double h, double s, double* rho, double* t) noexcept {
  if (!valid_hs(h, s)) {
    write_nan(rho, t);
    return kNaN;
  }
  return write_two<Property::D, Property::T>(
      state_hs(Qualifier::region3, h, s, if97::Order::first), rho, t);
}

double temperature_fraction_hs(double h, double s, double* t, double* x) noexcept {
  if (!valid_hs(h, s)) {
    write_nan(t, x);
    return kNaN;
  }
  const auto state = state_hs(Qualifier::found, h, s, if97::Order::first);
  const double region = write_two<Property::T, Property::T>(state, t, nullptr);
  if (x != nullptr) *x = state ? vapour_fraction_of(*state) : kNaN;
  return region;
}

template <Qualifier Qu>
double pressure_temperature_rho_h(double rho, double h, double* p, double* t) noexcept {
  if (!finite(density(rho), enthalpy(h)) || !positive(density(rho))) {
    write_nan(p, t);
    return kNaN;
  }
  return write_two<Property::P, Property::T>(state_rho_h(Qu, rho, h), p, t);
}
template double pressure_temperature_rho_h<Qualifier::region1>(double, double, double*, double*) noexcept;
template double pressure_temperature_rho_h<Qualifier::region2>(double, double, double*, double*) noexcept;
template double pressure_temperature_rho_h<Qualifier::region5>(double, double, double*, double*) noexcept;

}  // namespace tulkvr6::water
