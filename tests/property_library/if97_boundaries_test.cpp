// The saturation line, the B23 and 2b/2c boundaries, the region finder, and
// the consistency of the basic equations where their regions meet.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "if97/if97.h"
#include "if97/region4/region3_saturation.h"
#include "verification_csv.h"

namespace {

using if97::State;

constexpr double kKelvinOffset = 273.15;
constexpr double kBarPerMPa = 10.0;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Each boundary function with the units its check rows are printed in.
TEST(If97Boundaries, ReproduceTheReleaseCheckValues) {
  struct Case {
    const char* function;
    double (*evaluate)(double);
  };
  const Case cases[] = {
      {"kvrPST", [](double t) { return kBarPerMPa * if97::saturation_pressure(t + kKelvinOffset); }},
      {"kvrTSP", [](double p) { return if97::saturation_temperature(p / kBarPerMPa) - kKelvinOffset; }},
      {"kvrP23T", [](double t) { return kBarPerMPa * if97::b23_pressure(t + kKelvinOffset); }},
      {"kvrT23P", [](double p) { return if97::b23_temperature(p / kBarPerMPa) - kKelvinOffset; }},
      {"kvrP2B2CH", [](double h) { return kBarPerMPa * if97::b2bc_pressure(h); }},
      {"kvrH2B2CP", [](double p) { return if97::b2bc_enthalpy(p / kBarPerMPa); }},
  };
  const auto rows = tulkvr6_test::read_verification_csv("if97-verification.csv");
  for (const Case& c : cases) {
    const auto selected = tulkvr6_test::rows_of(rows, {c.function});
    EXPECT_FALSE(selected.empty()) << c.function;
    for (const auto& row : selected) {
      EXPECT_NEAR(c.evaluate(row.inputs.at(0)), row.expected, row.rtol * std::abs(row.expected))
          << c.function << "(" << row.inputs.at(0) << ")";
    }
  }
}

TEST(If97Boundaries, SaturationTemperatureInvertsSaturationPressure) {
  for (double T = 273.15; T <= if97::kCriticalTemperature; T += 2.5) {
    EXPECT_NEAR(if97::saturation_temperature(if97::saturation_pressure(T)), T, 1e-9 * T) << T;
  }
  EXPECT_NEAR(if97::saturation_pressure(if97::kCriticalTemperature), if97::kCriticalPressure, 1e-6);
}

TEST(If97RegionFinder, FollowsTheRegionLimits) {
  struct Case {
    double p, T;
    int region;
    const char* where;
  };
  const double ps300 = if97::saturation_pressure(300.0);
  const double ps623 = if97::saturation_pressure(623.15);
  const double p23 = if97::b23_pressure(700.0);
  const Case cases[] = {
      {3.0, 300.0, 1, "liquid"},
      {ps300, 300.0, 1, "on the saturation line: liquid"},
      {ps300 * (1 - 1e-12), 300.0, 2, "just below the saturation pressure"},
      {0.0035, 300.0, 2, "vapour"},
      {100.0, 273.15, 1, "lowest temperature, highest pressure"},
      {ps623 + 1e-9, 623.15, 1, "region 1 reaches 623.15 K"},
      {ps623 - 1e-9, 623.15, 2, "region 2 below it"},
      {ps623 + 1e-2, 623.16, 3, "region 3 just above 623.15 K"},
      {25.0, 650.0, 3, "near-critical"},
      {20.0, 645.0, 3, "region-3 vapour below Tc"},
      {p23, 700.0, 2, "on B23: region 2"},
      {p23 + 1e-9, 700.0, 3, "above B23"},
      {100.0, 863.0, 3, "just before B23 reaches 100 MPa"},
      {100.0, 863.15, 2, "B23 ends at 100 MPa"},
      {100.0, 863.16, 2, "beyond B23 all is region 2"},
      {100.0, 1073.15, 2, "highest temperature of region 2"},
      {50.0, 1073.16, 5, "region 5"},
      {50.0, 2273.15, 5, "highest temperature of region 5"},
      {50.01, 1500.0, 0, "above 50 MPa in region 5"},
      {100.01, 500.0, 0, "above 100 MPa"},
      {1.0, 273.14, 0, "below 273.15 K"},
      {1.0, 2273.16, 0, "above 2273.15 K"},
      {0.0, 500.0, 0, "zero pressure"},
      {-1.0, 500.0, 0, "negative pressure"},
      {kNaN, 500.0, 0, "NaN pressure"},
      {1.0, kNaN, 0, "NaN temperature"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(if97::region_p_T(c.p, c.T), c.region) << c.where << " (" << c.p << " MPa, " << c.T << " K)";
  }
}

// Below 623.15 K the finder decides most states without the saturation
// equation; its answer must be the equation's, p >= p_s(T), everywhere:
// on a dense grid of T (the step ends of its table and the ulps around
// them included), at p on the line, a few ulps and small fractions off it,
// at the temperatures' own limits, and at states far from the line.
TEST(If97RegionFinder, SaturationSideIsTheEquationsOnADenseGrid) {
  const auto by_equation = [](double p, double T) {
    return p >= if97::saturation_pressure(T) ? 1 : 2;
  };
  const auto check = [&](double p, double T) {
    ASSERT_EQ(if97::region_p_T(p, T), by_equation(p, T))
        << std::hexfloat << "p = " << p << " MPa, T = " << T << " K";
  };
  const double offsets[] = {0.0, 1e-13, 1e-12, 1e-11, 1e-10, 1e-6, 1e-3, 5e-3, 1e-2, 2e-2, 0.1, 1.0};
  for (int k = 0; k <= 350 * 64; ++k) {
    const double at = 273.15 + k / 64.0;
    for (const double T : {std::nextafter(at, 0.0), at, std::nextafter(at, 1e3)}) {
      if (T < 273.15 || T > 623.15) continue;
      const double ps = if97::saturation_pressure(T);
      double below = ps, above = ps;
      for (int ulp = 0; ulp < 4; ++ulp) {
        check(below, T);
        check(above, T);
        below = std::nextafter(below, 0.0);
        above = std::nextafter(above, 1e3);
      }
      for (const double d : offsets) {
        if (d < 1.0) check(ps * (1.0 - d), T);
        if (ps * (1.0 + d) <= 100.0) check(ps * (1.0 + d), T);
      }
    }
  }
  // Within the allowance below 273.15 K and at 623.15 K itself.
  for (const double T : {273.15 * (1.0 - 5e-10), 273.15, 623.15}) {
    const double ps = if97::saturation_pressure(T);
    for (const double d : offsets) {
      if (d < 1.0) check(ps * (1.0 - d), T);
      check(ps * (1.0 + d), T);
    }
  }
  check(100.0, 300.0);
  check(1e-300, 300.0);
}

// The subregion of the forward-consistent temperature of each T2(p, h)
// check point is the one the release assigns to that point.
TEST(If97RegionFinder, SubregionsOfRegion2MatchTheBackwardCheckPoints) {
  const auto rows = tulkvr6_test::read_verification_csv("if97-verification.csv");
  const struct {
    const char* function;
    int subregion;
  } cases[] = {{"kvrT2APH", 1}, {"kvrT2BPH", 2}, {"kvrT2CPH", 3}};
  for (const auto& c : cases) {
    const auto selected = tulkvr6_test::rows_of(rows, {c.function});
    EXPECT_FALSE(selected.empty()) << c.function;
    for (const auto& row : selected) {
      const double p = row.inputs.at(0) / kBarPerMPa;
      const double T = row.consistent.value() + kKelvinOffset;
      EXPECT_EQ(if97::region2_subregion(p, T), c.subregion) << c.function << " p = " << p;
    }
  }
}

// Permitted inconsistencies of the basic equations at the region
// boundaries: dv/v 0.05 %, dh 0.2 kJ/kg, dcp/cp 1 %, ds 0.2 J/(kg K).
void expect_consistent(const State& a, const State& b, const std::string& where) {
  EXPECT_LE(std::abs(a.v - b.v) / a.v, 5e-4) << where;
  EXPECT_LE(std::abs(a.h - b.h), 0.2) << where;
  EXPECT_LE(std::abs(a.cp - b.cp) / a.cp, 1e-2) << where;
  EXPECT_LE(std::abs(a.s - b.s), 2e-4) << where;
}

const if97::IterationControl kControl{};

// B23 starts on the saturation line at 623.15 K, where region 3 has a liquid
// and a vapour state; the test of the saturated states covers that corner.
TEST(If97Consistency, RegionsTwoAndThreeAgreeAlongB23) {
  for (int step = 1; step <= 24; ++step) {
    const double T = 623.15 + 10.0 * step;
    const double p = if97::b23_pressure(T);
    const auto region3 = if97::region3_p_T(p, T, kControl);
    ASSERT_TRUE(region3.has_value()) << T;
    expect_consistent(if97::region2(p, T), *region3, "B23 at T = " + std::to_string(T));
  }
}

TEST(If97Consistency, RegionsOneAndThreeAgreeAt623K) {
  const double T = 623.15;
  for (double p = if97::saturation_pressure(T); p <= 100.0; p += 5.0) {
    const auto region3 = if97::region3_p_T(p, T, kControl);
    ASSERT_TRUE(region3.has_value()) << p;
    expect_consistent(if97::region1(p, T), *region3, "623.15 K at p = " + std::to_string(p));
  }
}

// At 623.15 K the saturated states switch from regions 1 and 2 to the phase
// equilibrium of region 3.
TEST(If97Consistency, SaturatedStatesOfRegionsOneTwoAndThreeAgreeAt623K) {
  const auto by_regions_1_2 = if97::saturated_states(623.15, kControl);
  const auto by_region_3 = if97::region3_saturated_states(623.15, kControl);
  ASSERT_TRUE(by_regions_1_2.has_value());
  ASSERT_TRUE(by_region_3.has_value());
  expect_consistent(by_regions_1_2->liquid, by_region_3->liquid, "saturated liquid");
  expect_consistent(by_regions_1_2->vapour, by_region_3->vapour, "saturated vapour");
  // The Gibbs energies of the two phases may differ by 0.2 kJ/kg.
  const auto g = [](const State& s) { return s.h - s.T * s.s; };
  EXPECT_LE(std::abs(g(by_regions_1_2->liquid) - g(by_regions_1_2->vapour)), 0.2);
}

}  // namespace
