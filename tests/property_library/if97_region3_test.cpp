// Region 3 from (p, T) by iteration, and the saturated states of region 3
// up to the critical point.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "if97/if97.h"
#include "verification_csv.h"

namespace {

using if97::IterationControl;
using if97::State;

constexpr double kKelvinOffset = 273.15;
constexpr double kBarPerMPa = 10.0;

// The check points of the backward equation v(p, T) cover all 26 subregions,
// the near-critical ones included; their forward-consistent volumes are
// what the refined iteration must find.
TEST(If97Region3, PressureTemperatureStatesMatchTheForwardConsistentVolumes) {
  const auto rows = tulkvr6_test::rows_of(
      tulkvr6_test::read_verification_csv("if97-verification.csv"), {"kvrV3PT"});
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    const double p = row.inputs.at(0) / kBarPerMPa;
    const double T = row.inputs.at(1) + kKelvinOffset;
    const auto state = if97::region3_p_T(p, T, IterationControl{});
    ASSERT_TRUE(state.has_value()) << p << " MPa, " << T << " K";
    EXPECT_NEAR(state->v, row.consistent.value(), 1e-8 * row.consistent.value())
        << p << " MPa, " << T << " K";
    EXPECT_NEAR(state->p, p, 1e-10 * p);
  }
}

TEST(If97Region3, IterationHonoursItsControl) {
  const double p = 25.0, T = 650.0;
  // Absolute mode: the pressure is matched to within the tolerance in MPa.
  const auto loose = if97::region3_p_T(p, T, IterationControl{1e-3, true, 100});
  ASSERT_TRUE(loose.has_value());
  EXPECT_LE(std::abs(loose->p - p), 1e-3);
  // No step allowed: the start value alone does not meet 1e-10.
  EXPECT_FALSE(if97::region3_p_T(p, T, IterationControl{1e-10, false, 0}).has_value());
}

// Just above the saturation pressure at 640 K both the stable liquid and a
// metastable vapour satisfy p(rho, T) = p: the start density picks one.
TEST(If97Region3, StartDensityChoosesTheBranch) {
  const double T = 640.0;
  const double p = if97::saturation_pressure(T) + 0.05;
  const auto liquid = if97::region3_p_T_from(p, T, 600.0, IterationControl{});
  const auto vapour = if97::region3_p_T_from(p, T, 150.0, IterationControl{});
  ASSERT_TRUE(liquid.has_value());
  ASSERT_TRUE(vapour.has_value());
  EXPECT_GT(1.0 / liquid->v, 450.0);
  EXPECT_LT(1.0 / vapour->v, 200.0);
  EXPECT_NEAR(liquid->p, p, 1e-10 * p);
  EXPECT_NEAR(vapour->p, p, 1e-10 * p);
  // Between the spinodals p(rho) falls with rho: no state is found there.
  EXPECT_FALSE(if97::region3_p_T_from(p, T, 322.0, IterationControl{}).has_value());
}

TEST(If97Region3, SaturatedStatesReachTheCriticalPoint) {
  const std::vector<double> temperatures{623.16, 630.0, 640.0, 645.0, 647.0,
                                         647.09, 647.0959, 647.09599, 647.095999};
  const auto g = [](const State& s) { return s.h - s.T * s.s; };
  double previous_gap = std::numeric_limits<double>::infinity();
  double previous_latent_heat = std::numeric_limits<double>::infinity();
  for (double T : temperatures) {
    const auto pair = if97::saturated_states(T, IterationControl{});
    ASSERT_TRUE(pair.has_value()) << T;
    const State& liquid = pair->liquid;
    const State& vapour = pair->vapour;
    EXPECT_NEAR(liquid.p, vapour.p, 1e-10 * liquid.p) << T;
    EXPECT_NEAR(g(liquid), g(vapour), 1e-10 * if97::kGasConstant * T) << T;
    // The phase equilibrium agrees with the saturation-pressure equation.
    EXPECT_NEAR(liquid.p, if97::saturation_pressure(T), 5e-5 * liquid.p) << T;
    // The two phases close in on each other, never crossing.
    const double gap = 1.0 / liquid.v - 1.0 / vapour.v;
    const double latent_heat = vapour.h - liquid.h;
    EXPECT_GT(gap, 0.0) << T;
    EXPECT_LT(gap, previous_gap) << T;
    EXPECT_GT(latent_heat, 0.0) << T;
    EXPECT_LT(latent_heat, previous_latent_heat) << T;
    EXPECT_LT(1.0 / vapour.v, if97::kCriticalDensity + 0.01) << T;
    EXPECT_GT(1.0 / liquid.v, if97::kCriticalDensity - 0.01) << T;
    previous_gap = gap;
    previous_latent_heat = latent_heat;
  }
  EXPECT_LT(previous_gap, 0.5);
  EXPECT_LT(previous_latent_heat, 1.0);

  const auto critical = if97::saturated_states(if97::kCriticalTemperature, IterationControl{});
  ASSERT_TRUE(critical.has_value());
  EXPECT_NEAR(critical->liquid.p, if97::kCriticalPressure, 1e-6);
  EXPECT_DOUBLE_EQ(1.0 / critical->liquid.v, if97::kCriticalDensity);
  EXPECT_DOUBLE_EQ(critical->vapour.v, critical->liquid.v);
}

TEST(If97Region3, NoStateAtNonPositiveDensity) {
  for (double rho : {0.0, -1.0}) {
    const State s = if97::region3_rho_T(rho, 650.0);
    for (double value : {s.p, s.h, s.u, s.s, s.cp, s.cv, s.w, s.dh_dT_p}) {
      EXPECT_TRUE(std::isnan(value)) << "rho = " << rho;
    }
  }
}

TEST(If97Region3, NoSaturatedStatesAboveTheCriticalTemperature) {
  EXPECT_FALSE(if97::saturated_states(647.1, IterationControl{}).has_value());
  EXPECT_FALSE(
      if97::saturated_states(std::numeric_limits<double>::quiet_NaN(), IterationControl{}).has_value());
}

}  // namespace
