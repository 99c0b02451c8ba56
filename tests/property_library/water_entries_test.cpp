// Behaviour of the water and steam entries beyond the published check
// values: units of the derived property codes, saturation and two-phase
// states, the state codes and the property sets. All through the table.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "export_access.h"

namespace tulkvr6::testing {
namespace {

// Ordinals used below.
enum : int {
  kVPT = 3, kSPT = 5, kHPT = 6, kCPPT = 7, kCVPT = 8, kWPT = 9, kJouleThomsonPT = 10,
  kKPT = 15, kH2PT = 116, kR3PT = 124, kR3PTR0 = 123, kDPT = 315, kDDDPHPT = 331,
  kDDDHPPT = 336, kPST = 169, kDPDTST = 170, kTSP = 171, kVSST = 172, kVSWT = 173,
  kSSST = 176, kSSWT = 177, kHSST = 178, kHSWT = 179, kCPSST = 180, kCPSWT = 181,
  kCVDPSWT = 185, kRST = 200, kVSTX = 203, kHSTX = 206, kDSTX = 322, kXSTH = 219,
  kXSTD = 323, kHPTX = 19, kDPTX = 324, kWaterStateArea = 100, kWaterStateArea2 = 101,
  kPhaseState = 253, kSetDeltaTs = 240, kSetCheckRange = 233,
};

double relative(double got, double expected) { return std::fabs(got / expected - 1.0); }

// Central differences through the table, in library units.
double d_dp(int ordinal, double p, double t) {
  const double h = 1e-4 * p;
  return (call2(ordinal, p + h, t) - call2(ordinal, p - h, t)) / (2 * h);
}
double d_dt(int ordinal, double p, double t) {
  const double h = 1e-3;
  return (call2(ordinal, p, t + h) - call2(ordinal, p, t - h)) / (2 * h);
}

// The derived codes come from the equations' analytic derivatives, per bar
// where a pressure is involved; differences of v, h and rho check the
// formulas, the signs and the unit conversions in each region.
TEST(DerivedProperties, AgreeWithDifferencesOfTheBasicProperties) {
  struct State {
    double p, t;
  };
  for (const State s : {State{50.0, 80.0}, State{5.0, 300.0}, State{300.0, 390.0},
                        State{20.0, 1200.0}}) {
    SCOPED_TRACE("p = " + std::to_string(s.p) + " bar, t = " + std::to_string(s.t) + " C");
    const double cp = call2(kCPPT, s.p, s.t);
    const double joule_thomson = -d_dp(kHPT, s.p, s.t) / cp;
    EXPECT_LT(relative(call2(kJouleThomsonPT, s.p, s.t), joule_thomson), 1e-6);
    EXPECT_LT(relative(call2(kDDDHPPT, s.p, s.t), d_dt(kDPT, s.p, s.t) / cp), 1e-6);
    const double drho_dp_h = d_dp(kDPT, s.p, s.t) + d_dt(kDPT, s.p, s.t) * joule_thomson;
    EXPECT_LT(relative(call2(kDDDPHPT, s.p, s.t), drho_dp_h), 1e-5);
    EXPECT_EQ(last_error_code(), 0);
  }
}

// kappa = w^2 / (p v) with p in Pa: close to cp/cv for a dilute gas and very
// large for a liquid.
TEST(DerivedProperties, IsentropicExponentHasPascalUnits) {
  const double p = 0.05, t = 300.0;
  const double ratio = call2(kCPPT, p, t) / call2(kCVPT, p, t);
  EXPECT_NEAR(call2(kKPT, p, t), ratio, 1e-3 * ratio);
  const double w = call2(kWPT, 10.0, 20.0);
  EXPECT_NEAR(call2(kKPT, 10.0, 20.0), w * w / (10.0e5 * call2(kVPT, 10.0, 20.0)), 1e-6);
  EXPECT_GT(call2(kKPT, 10.0, 20.0), 1000.0);
}

// A qualifier computes its equation even where another region holds.
// Subcooled liquid, where the vapour equation still gives a (metastable)
// state; deeper in the liquid it gives none, and that is an error.
TEST(Qualifiers, ComputeTheirEquationOutsideTheirRegion) {
  const double liquid = call2(kHPT, 10.0, 150.0);
  const double vapour_equation = call2(kH2PT, 10.0, 150.0);
  EXPECT_EQ(last_error_code(), 0);
  EXPECT_TRUE(std::isfinite(vapour_equation));
  EXPECT_GT(std::fabs(vapour_equation - liquid), 100.0);
}

// Saturated states, checked against an independent IF97 implementation
// (python3-iapws 1.5.3) at temperatures of regions 1/2 and of region 3.
TEST(Saturation, SaturatedPhasesMatchAnIndependentImplementation) {
  struct Reference {
    double t, p, h_liquid, s_liquid, v_liquid, h_vapour, s_vapour, v_vapour;
    double tolerance;
  };
  const Reference references[] = {
      {100.0, 1.0141797792131013, 419.09915499770307, 1.3070143278413395,
       0.001043455456610527, 2675.572029220834, 7.354077050958405, 1.671860601094037, 1e-8},
      {300.0, 85.87708329557279, 1344.7713390197298, 3.254740550494215,
       0.0014042229624885666, 2749.5737425439734, 5.705763616827153, 0.02166306474645461, 1e-8},
      {360.0, 186.66371102747289, 1761.491758552843, 3.916357555954646,
       0.0018945140523884362, 2480.9909811126417, 5.052735853431399, 0.0069449934633460525,
       1e-3},
  };
  for (const Reference& r : references) {
    SCOPED_TRACE("t = " + std::to_string(r.t));
    // In region 3 the reference takes p from its own phase equilibrium, not
    // from the saturation-pressure equation, which this library follows.
    if (r.t < 350.0) {
      EXPECT_LT(relative(call1(kPST, r.t), r.p), 1e-9);
    }
    EXPECT_LT(relative(call1(kHSWT, r.t), r.h_liquid), r.tolerance);
    EXPECT_LT(relative(call1(kSSWT, r.t), r.s_liquid), r.tolerance);
    EXPECT_LT(relative(call1(kVSWT, r.t), r.v_liquid), r.tolerance);
    EXPECT_LT(relative(call1(kHSST, r.t), r.h_vapour), r.tolerance);
    EXPECT_LT(relative(call1(kSSST, r.t), r.s_vapour), r.tolerance);
    EXPECT_LT(relative(call1(kVSST, r.t), r.v_vapour), r.tolerance);
    EXPECT_EQ(last_error_code(), 0) << last_error_text();
  }
}

// Above 350 °C the saturated phases are the region-3 densities at p_s(t):
// the region-3 pressure of either density gives the saturation pressure back.
TEST(Saturation, RegionThreePhasesHaveTheSaturationPressure) {
  const auto pressure = entry_named<Form::d_dd>("kvrP3RT");
  const auto saturation_pressure = entry_named<Form::d_d>("kvrPST");
  const auto vapour_density = entry_named<Form::d_d>("kvrDSST");
  const auto liquid_density = entry_named<Form::d_d>("kvrDSWT");
  for (double t = 350.01; t <= 373.94; t += 0.23) {
    SCOPED_TRACE("t = " + std::to_string(t));
    const double p_s = saturation_pressure(t);
    EXPECT_LT(relative(pressure(vapour_density(t), t), p_s), 1e-12);
    EXPECT_LT(relative(pressure(liquid_density(t), t), p_s), 1e-12);
    EXPECT_EQ(last_error_code(), 0) << last_error_text();
  }
}

TEST(Saturation, LineFunctionsAreConsistent) {
  for (double t : {0.01, 50.0, 200.0, 340.0, 370.0}) {
    SCOPED_TRACE("t = " + std::to_string(t));
    EXPECT_NEAR(call1(kTSP, call1(kPST, t)), t, 1e-6);
    const double latent = call1(kRST, t);
    EXPECT_DOUBLE_EQ(latent, call1(kHSST, t) - call1(kHSWT, t));
    // Clausius-Clapeyron from the phases, in bar/K (kJ/m^3 = kPa); the
    // saturation-pressure equation and the basic equations agree only to
    // IF97's consistency, which loosens towards the critical point.
    const double clapeyron =
        latent / ((t + 273.15) * (call1(kVSST, t) - call1(kVSWT, t))) / 100.0;
    EXPECT_LT(relative(call1(kDPDTST, t), clapeyron), t < 360.0 ? 5e-4 : 2e-3);
  }
  EXPECT_TRUE(std::isnan(call1(kPST, 380.0)));
  EXPECT_EQ(last_error_code(), 1);
  EXPECT_EQ(last_error_text(),
            "t = 380 \u00b0C is above 373.946 \u00b0C, the upper limit of the saturation line");
}

// Liquid side of the saturated state at t: (dp/dT)_v of the liquid is a
// large positive number of bar/K.
TEST(Saturation, PressureSlopeAtConstantVolumeOfTheLiquid) {
  const double t = 100.0, p = call1(kPST, t) + 1e-3;
  const double expected = -d_dt(kVPT, p, t) / d_dp(kVPT, p, t);
  EXPECT_LT(relative(call1(kCVDPSWT, t), expected), 1e-3);
}

TEST(TwoPhase, MeansOfTheSaturatedPhasesAndTheirInverse) {
  const double t = 150.0;
  EXPECT_DOUBLE_EQ(call2(kHSTX, t, 0.0), call1(kHSWT, t));
  EXPECT_DOUBLE_EQ(call2(kHSTX, t, 1.0), call1(kHSST, t));
  const double v_mean = 0.7 * call1(kVSWT, t) + 0.3 * call1(kVSST, t);
  EXPECT_DOUBLE_EQ(call2(kVSTX, t, 0.3), v_mean);
  EXPECT_DOUBLE_EQ(call2(kDSTX, t, 0.3), 1.0 / v_mean) << "density is the inverse mean volume";

  EXPECT_NEAR(call2(kXSTH, t, call2(kHSTX, t, 0.3)), 0.3, 1e-12);
  EXPECT_NEAR(call2(kXSTD, t, call2(kDSTX, t, 0.8)), 0.8, 1e-12);

  EXPECT_TRUE(std::isnan(call2(kXSTH, t, 3000.0)));
  EXPECT_EQ(last_error_code(), 1);
  EXPECT_EQ(last_error_text().rfind("h = 3000 kJ/kg lies outside the two-phase range from ", 0), 0u)
      << last_error_text();
  // At the critical point both phases are one state: no division by zero.
  EXPECT_TRUE(std::isnan(call2(kXSTH, 373.946, 2000.0)));
  EXPECT_EQ(last_error_code(), 1);
}

TEST(TwoPhase, PtxIsTwoPhaseOnlyOnTheSaturationLine) {
  const double t = 120.0, p = call1(kPST, t);
  EXPECT_DOUBLE_EQ(call3(kHPTX, p, t, 0.4), call2(kHSTX, t, 0.4));
  EXPECT_NEAR(call3(kDPTX, p, t + 5e-4, 0.4), call2(kDSTX, t, 0.4), 1e-6)
      << "within DELTATS = 1e-3 K of the line";
  // Off the line x does not count: the single-phase state.
  EXPECT_DOUBLE_EQ(call3(kHPTX, p, t + 1.0, 0.4), call2(kHPT, p, t + 1.0));
  EXPECT_DOUBLE_EQ(call3(kHPTX, p, t - 1.0, 0.9), call2(kHPT, p, t - 1.0));
  // A wider band makes the same state two-phase.
  entry_at<Form::d_d>(kSetDeltaTs)(2.0);
  EXPECT_NEAR(call3(kHPTX, p, t + 1.0, 0.4), call2(kHSTX, t, 0.4), 1e-6);
  entry_at<Form::d_d>(kSetDeltaTs)(1e-3);
}

TEST(StateCodes, RegionsSubregionsAndPhases) {
  struct Case {
    double p, t;
    int area, area2, phase;
  };
  const Case cases[] = {
      {10.0, 20.0, 1, 1, 1},     // compressed liquid
      {300.0, 100.0, 1, 1, 1},   // above the critical pressure, below tc
      {1.0, 200.0, 2, 21, 2},    // 2a
      {50.0, 400.0, 2, 22, 2},   // 2b
      {100.0, 320.0, 2, 23, 2},  // 2c
      {250.0, 380.0, 3, 3, 3},   // supercritical
      {10.0, 1000.0, 5, 5, 2},
      {1200.0, 20.0, 0, 0, -1},  // outside IF97: no region, phase state out of range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("p = " + std::to_string(c.p) + ", t = " + std::to_string(c.t));
    EXPECT_EQ(code2(kWaterStateArea, c.p, c.t), c.area);
    EXPECT_EQ(code2(kWaterStateArea2, c.p, c.t), c.area2);
    EXPECT_EQ(code2(kPhaseState, c.p, c.t), c.phase);
  }
  const double p_sat = call1(kPST, 180.0);
  EXPECT_EQ(code2(kWaterStateArea, p_sat, 180.0), 4);
  EXPECT_EQ(code2(kWaterStateArea2, p_sat, 180.0), 4);
  EXPECT_EQ(code2(kPhaseState, p_sat, 180.0), 4);
  EXPECT_EQ(code2(kPhaseState, p_sat, 180.01), 2);
  EXPECT_EQ(code2(kPhaseState, p_sat, 179.99), 1);
}

using SetEntry = Signature<Form::d_ddp14>;

TEST(PropertySets, AgreeWithTheSinglePropertiesAndFailWithNaN) {
  double r[14];
  const double p = 40.0, t = 350.0;
  const double cp = entry_at<Form::d_ddp14>(2)(p, t, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5],
                                                &r[6], &r[7], &r[8], &r[9], &r[10], &r[11],
                                                &r[12], &r[13]);
  EXPECT_EQ(cp, call2(kCPPT, p, t));
  EXPECT_EQ(r[0], call2(kVPT, p, t));
  EXPECT_EQ(r[2], call2(kSPT, p, t));
  EXPECT_EQ(r[3], call2(kHPT, p, t));
  EXPECT_EQ(r[5], call2(kWPT, p, t));
  EXPECT_LT(relative(r[6], d_dp(kVPT, p, t)), 1e-6) << "dv/dp per bar";
  EXPECT_LT(relative(r[9], d_dp(kHPT, p, t)), 1e-6) << "dh/dp per bar";
  EXPECT_LT(relative(r[10], d_dt(kVPT, p, t)), 1e-6) << "dv/dT per K";
  EXPECT_LT(relative(r[13], d_dt(kHPT, p, t)), 1e-6) << "dh/dT = cp";

  const double saturated_cp = entry_at<Form::d_dp14>(202)(
      100.0, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], &r[8], &r[9], &r[10],
      &r[11], &r[12], &r[13]);
  EXPECT_EQ(saturated_cp, call1(kCPSST, 100.0));
  EXPECT_EQ(r[3], call1(kHSST, 100.0));

  EXPECT_TRUE(std::isnan(entry_at<Form::d_ddp14>(112)(2000.0, 20.0, &r[0], &r[1], &r[2], &r[3],
                                                      &r[4], &r[5], &r[6], &r[7], &r[8], &r[9],
                                                      &r[10], &r[11], &r[12], &r[13])));
  EXPECT_EQ(last_error_code(), 1);
  for (double value : r) EXPECT_TRUE(std::isnan(value));
}

TEST(Region3, StartDensityChoosesTheRoot) {
  const double p = 250.0, t = 380.0;
  const double rho = call2(kR3PT, p, t);
  EXPECT_LT(relative(call3(kR3PTR0, p, t, rho * 1.1), rho), 1e-9);
  EXPECT_LT(relative(call3(kR3PTR0, p, t, rho * 0.9), rho), 1e-9);
  EXPECT_TRUE(std::isnan(call3(kR3PTR0, p, t, 0.0)));
  EXPECT_EQ(last_error_code(), 3);
  EXPECT_EQ(last_error_text(), "r0 = 0 kg/m^3 is not positive");
}

}  // namespace
}  // namespace tulkvr6::testing
