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

// The saturated phases of region 3 are the roots of the basic equation at
// the pressure of the saturation-pressure equation; their Gibbs energies
// then differ by at most IF97's permissible 0.2 kJ/kg.
TEST(If97Region3, SaturatedStatesLieOnTheSaturationPressureLine) {
  const auto g = [](const State& s) { return s.h - s.T * s.s; };
  for (double T = 623.16; T < 647.09; T += 0.25) {
    const auto pair = if97::saturated_states(T, IterationControl{});
    ASSERT_TRUE(pair.has_value()) << T;
    const double p_s = if97::saturation_pressure(T);
    EXPECT_NEAR(pair->liquid.p, p_s, 1e-12 * p_s) << T;
    EXPECT_NEAR(pair->vapour.p, p_s, 1e-12 * p_s) << T;
    EXPECT_GT(1.0 / pair->liquid.v, if97::kCriticalDensity) << T;
    EXPECT_LT(1.0 / pair->vapour.v, if97::kCriticalDensity) << T;
    EXPECT_LE(std::abs(g(pair->liquid) - g(pair->vapour)), 0.2) << T;
  }
}

// Towards Tc the two densities close in on rho_c like the classical
// coexistence curve of the basic equation (each ~ sqrt(Tc - T)), never
// crossing, and meet there. In the last 4e-5 K the saturation-pressure
// equation passes above the vapour spinodal of the basic equation by less
// than 1e-9 MPa: the pressure there may differ from p_s by that much. The
// basic equation keeps a loop of 2e-3 kg/m^3 at Tc itself.
TEST(If97Region3, SaturatedDensitiesMeetAtTheCriticalPoint) {
  double previous_gap = std::numeric_limits<double>::infinity();
  double previous_latent_heat = std::numeric_limits<double>::infinity();
  for (double below_critical : {0.3, 1e-2, 1e-3, 1e-4, 4e-5, 3e-5, 1e-5, 1e-6, 1e-8, 1e-10}) {
    const double T = if97::kCriticalTemperature - below_critical;
    const auto pair = if97::saturated_states(T, IterationControl{});
    ASSERT_TRUE(pair.has_value()) << below_critical;
    const double liquid = 1.0 / pair->liquid.v;
    const double vapour = 1.0 / pair->vapour.v;
    const double gap = liquid - vapour;
    EXPECT_GT(gap, 0.0) << below_critical;
    EXPECT_LT(gap, previous_gap) << below_critical;
    const double reach = 110.0 * std::sqrt(below_critical) + 2e-3;
    EXPECT_LT(liquid - if97::kCriticalDensity, reach) << below_critical;
    EXPECT_LT(if97::kCriticalDensity - vapour, reach) << below_critical;
    const double latent_heat = pair->vapour.h - pair->liquid.h;
    EXPECT_GT(latent_heat, 0.0) << below_critical;
    EXPECT_LT(latent_heat, previous_latent_heat) << below_critical;
    EXPECT_NEAR(pair->liquid.p, pair->vapour.p, 1e-9) << below_critical;
    EXPECT_NEAR(pair->vapour.p, if97::saturation_pressure(T), 1e-9) << below_critical;
    previous_gap = gap;
    previous_latent_heat = latent_heat;
  }
  EXPECT_LT(previous_gap, 0.01);

  const auto critical = if97::saturated_states(if97::kCriticalTemperature, IterationControl{});
  ASSERT_TRUE(critical.has_value());
  EXPECT_NEAR(critical->liquid.p, if97::kCriticalPressure, 1e-6);
  EXPECT_DOUBLE_EQ(1.0 / critical->liquid.v, if97::kCriticalDensity);
  EXPECT_DOUBLE_EQ(critical->vapour.v, critical->liquid.v);
}

// The root finding ends within its control: no step allowed is a failure,
// a loose absolute tolerance still gives the phases on their own sides.
TEST(If97Region3, SaturatedStatesHonourTheIterationControl) {
  EXPECT_FALSE(if97::saturated_states(640.0, IterationControl{1e-10, false, 0}).has_value());
  const auto loose = if97::saturated_states(640.0, IterationControl{1e-3, true, 100});
  ASSERT_TRUE(loose.has_value());
  EXPECT_LE(std::abs(loose->vapour.p - if97::saturation_pressure(640.0)), 1e-3);
  EXPECT_GT(1.0 / loose->liquid.v, 450.0);
  EXPECT_LT(1.0 / loose->vapour.v, 200.0);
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
