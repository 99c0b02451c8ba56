// Behaviour of the water and steam entries beyond the published check
// values: units of the derived property codes, saturation and two-phase
// states, the state codes and the property sets. All through the table.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "export_access.h"

namespace tulkvr6::testing {
namespace {

double relative(double got, double expected) { return std::fabs(got / expected - 1.0); }

// Central differences through the table, in library units.
double d_dp(std::string_view function, double p, double t) {
  const double h = 1e-4 * p;
  return (call2(function, p + h, t) - call2(function, p - h, t)) / (2 * h);
}
double d_dt(std::string_view function, double p, double t) {
  const double h = 1e-3;
  return (call2(function, p, t + h) - call2(function, p, t - h)) / (2 * h);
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
    const double cp = call2("kvrCPPT", s.p, s.t);
    const double joule_thomson = -d_dp("kvrHPT", s.p, s.t) / cp;
    EXPECT_LT(relative(call2("kvrJOULETHOMPSONPT", s.p, s.t), joule_thomson), 1e-6);
    EXPECT_LT(relative(call2("kvrDDDHPPT", s.p, s.t), d_dt("kvrDPT", s.p, s.t) / cp), 1e-6);
    const double drho_dp_h = d_dp("kvrDPT", s.p, s.t) + d_dt("kvrDPT", s.p, s.t) * joule_thomson;
    EXPECT_LT(relative(call2("kvrDDDPHPT", s.p, s.t), drho_dp_h), 1e-5);
    EXPECT_EQ(last_error_code(), 0);
  }
}

// kappa = w^2 / (p v) with p in Pa: close to cp/cv for a dilute gas and very
// large for a liquid.
TEST(DerivedProperties, IsentropicExponentHasPascalUnits) {
  const double p = 0.05, t = 300.0;
  const double ratio = call2("kvrCPPT", p, t) / call2("kvrCVPT", p, t);
  EXPECT_NEAR(call2("kvrKPT", p, t), ratio, 1e-3 * ratio);
  const double w = call2("kvrWPT", 10.0, 20.0);
  EXPECT_NEAR(call2("kvrKPT", 10.0, 20.0), w * w / (10.0e5 * call2("kvrVPT", 10.0, 20.0)), 1e-6);
  EXPECT_GT(call2("kvrKPT", 10.0, 20.0), 1000.0);
}

// A qualifier computes its equation even where another region holds.
// Subcooled liquid, where the vapour equation still gives a (metastable)
// state; deeper in the liquid it gives none, and that is an error.
TEST(Qualifiers, ComputeTheirEquationOutsideTheirRegion) {
  const double liquid = call2("kvrHPT", 10.0, 150.0);
  const double vapour_equation = call2("kvrH2PT", 10.0, 150.0);
  EXPECT_EQ(last_error_code(), 0);
  EXPECT_TRUE(std::isfinite(vapour_equation));
  EXPECT_GT(std::fabs(vapour_equation - liquid), 100.0);
}

// A named equation's entry and the entry that finds the region compute one
// equation, each either in its own frame or by a call of the library's copy
// (region 2: the named entry calls, the other builds in place). Within the
// region they must agree to the last bit (a build option that let one copy
// contract products differently would part them), for every property and at
// the corners of the region.
TEST(Qualifiers, AgreeBitForBitWithTheRegionFoundInsideTheirRegion) {
  struct Region {
    const char* digit;
    double p_low, p_high, t_low, t_high;  // bar, degrees C, inside the region
  };
  const Region regions[] = {{"1", 200.0, 1000.0, 0.5, 349.0},
                            {"2", 0.01, 90.0, 310.0, 799.0},
                            {"5", 0.01, 500.0, 801.0, 2000.0}};
  const char* properties[] = {"V", "U", "S", "H", "CP", "CV", "W", "JOULETHOMPSON", "D"};
  for (const Region& r : regions) {
    for (const char* property : properties) {
      const std::string named = std::string("kvr") + property + r.digit + "PT";
      const std::string found = std::string("kvr") + property + "PT";
      for (double p : {r.p_low, 0.5 * (r.p_low + r.p_high), r.p_high}) {
        for (double t : {r.t_low, 0.5 * (r.t_low + r.t_high), r.t_high}) {
          const double by_name = call2(named, p, t);
          const double by_region = call2(found, p, t);
          ASSERT_TRUE(std::isfinite(by_name)) << named << " at " << p << " bar, " << t << " C";
          EXPECT_EQ(std::bit_cast<std::uint64_t>(by_name), std::bit_cast<std::uint64_t>(by_region))
              << named << " " << by_name << " against " << found << " " << by_region << " at " << p
              << " bar, " << t << " C";
        }
      }
    }
  }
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
      EXPECT_LT(relative(call1("kvrPST", r.t), r.p), 1e-9);
    }
    EXPECT_LT(relative(call1("kvrHSWT", r.t), r.h_liquid), r.tolerance);
    EXPECT_LT(relative(call1("kvrSSWT", r.t), r.s_liquid), r.tolerance);
    EXPECT_LT(relative(call1("kvrVSWT", r.t), r.v_liquid), r.tolerance);
    EXPECT_LT(relative(call1("kvrHSST", r.t), r.h_vapour), r.tolerance);
    EXPECT_LT(relative(call1("kvrSSST", r.t), r.s_vapour), r.tolerance);
    EXPECT_LT(relative(call1("kvrVSST", r.t), r.v_vapour), r.tolerance);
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
    EXPECT_NEAR(call1("kvrTSP", call1("kvrPST", t)), t, 1e-6);
    const double latent = call1("kvrRST", t);
    EXPECT_DOUBLE_EQ(latent, call1("kvrHSST", t) - call1("kvrHSWT", t));
    // Clausius-Clapeyron from the phases, in bar/K (kJ/m^3 = kPa); the
    // saturation-pressure equation and the basic equations agree only to
    // IF97's consistency, which loosens towards the critical point.
    const double clapeyron =
        latent / ((t + 273.15) * (call1("kvrVSST", t) - call1("kvrVSWT", t))) / 100.0;
    EXPECT_LT(relative(call1("kvrDPDTST", t), clapeyron), t < 360.0 ? 5e-4 : 2e-3);
  }
  EXPECT_TRUE(std::isnan(call1("kvrPST", 380.0)));
  EXPECT_EQ(last_error_code(), 1);
  EXPECT_EQ(last_error_text(),
            "t = 380 \u00b0C is above 373.946 \u00b0C, the upper limit of the saturation line");
}

// Liquid side of the saturated state at t: (dp/dT)_v of the liquid is a
// large positive number of bar/K.
TEST(Saturation, PressureSlopeAtConstantVolumeOfTheLiquid) {
  const double t = 100.0, p = call1("kvrPST", t) + 1e-3;
  const double expected = -d_dt("kvrVPT", p, t) / d_dp("kvrVPT", p, t);
  EXPECT_LT(relative(call1("kvrCVDPSWT", t), expected), 1e-3);
}

TEST(TwoPhase, MeansOfTheSaturatedPhasesAndTheirInverse) {
  const double t = 150.0;
  EXPECT_DOUBLE_EQ(call2("kvrHSTX", t, 0.0), call1("kvrHSWT", t));
  EXPECT_DOUBLE_EQ(call2("kvrHSTX", t, 1.0), call1("kvrHSST", t));
  const double v_mean = 0.7 * call1("kvrVSWT", t) + 0.3 * call1("kvrVSST", t);
  EXPECT_DOUBLE_EQ(call2("kvrVSTX", t, 0.3), v_mean);
  EXPECT_DOUBLE_EQ(call2("kvrDSTX", t, 0.3), 1.0 / v_mean) << "density is the inverse mean volume";

  EXPECT_NEAR(call2("kvrXSTH", t, call2("kvrHSTX", t, 0.3)), 0.3, 1e-12);
  EXPECT_NEAR(call2("kvrXSTD", t, call2("kvrDSTX", t, 0.8)), 0.8, 1e-12);

  EXPECT_TRUE(std::isnan(call2("kvrXSTH", t, 3000.0)));
  EXPECT_EQ(last_error_code(), 1);
  EXPECT_EQ(last_error_text().rfind("h = 3000 kJ/kg lies outside the two-phase range from ", 0), 0u)
      << last_error_text();
  // At the critical point both phases are one state: no division by zero.
  EXPECT_TRUE(std::isnan(call2("kvrXSTH", 373.946, 2000.0)));
  EXPECT_EQ(last_error_code(), 1);
}

TEST(TwoPhase, PtxIsTwoPhaseOnlyOnTheSaturationLine) {
  const double t = 120.0, p = call1("kvrPST", t);
  EXPECT_DOUBLE_EQ(call3("kvrHPTX", p, t, 0.4), call2("kvrHSTX", t, 0.4));
  EXPECT_NEAR(call3("kvrDPTX", p, t + 5e-4, 0.4), call2("kvrDSTX", t, 0.4), 1e-6)
      << "within DELTATS = 1e-3 K of the line";
  // Off the line x does not count: the single-phase state.
  EXPECT_DOUBLE_EQ(call3("kvrHPTX", p, t + 1.0, 0.4), call2("kvrHPT", p, t + 1.0));
  EXPECT_DOUBLE_EQ(call3("kvrHPTX", p, t - 1.0, 0.9), call2("kvrHPT", p, t - 1.0));
  // A wider band makes the same state two-phase.
  const SettingsRestored restored;
  entry_named<Form::d_d>("kvrSETDELTATS")(2.0);
  EXPECT_NEAR(call3("kvrHPTX", p, t + 1.0, 0.4), call2("kvrHSTX", t, 0.4), 1e-6);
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
    EXPECT_EQ(code2("kvrWATERSTATEAREA", c.p, c.t), c.area);
    EXPECT_EQ(code2("kvrWATERSTATEAREA2", c.p, c.t), c.area2);
    EXPECT_EQ(code2("kvrPHASESTATEPT", c.p, c.t), c.phase);
  }
  const double p_sat = call1("kvrPST", 180.0);
  EXPECT_EQ(code2("kvrWATERSTATEAREA", p_sat, 180.0), 4);
  EXPECT_EQ(code2("kvrWATERSTATEAREA2", p_sat, 180.0), 4);
  EXPECT_EQ(code2("kvrPHASESTATEPT", p_sat, 180.0), 4);
  EXPECT_EQ(code2("kvrPHASESTATEPT", p_sat, 180.01), 2);
  EXPECT_EQ(code2("kvrPHASESTATEPT", p_sat, 179.99), 1);
}

TEST(PropertySets, AgreeWithTheSinglePropertiesAndFailWithNaN) {
  double r[14];
  const double p = 40.0, t = 350.0;
  const double cp = entry_named<Form::d_ddp14>("kvrVUSHCVWDERPTPT")(p, t, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5],
                                                &r[6], &r[7], &r[8], &r[9], &r[10], &r[11],
                                                &r[12], &r[13]);
  EXPECT_EQ(cp, call2("kvrCPPT", p, t));
  EXPECT_EQ(r[0], call2("kvrVPT", p, t));
  EXPECT_EQ(r[2], call2("kvrSPT", p, t));
  EXPECT_EQ(r[3], call2("kvrHPT", p, t));
  EXPECT_EQ(r[5], call2("kvrWPT", p, t));
  EXPECT_LT(relative(r[6], d_dp("kvrVPT", p, t)), 1e-6) << "dv/dp per bar";
  EXPECT_LT(relative(r[9], d_dp("kvrHPT", p, t)), 1e-6) << "dh/dp per bar";
  EXPECT_LT(relative(r[10], d_dt("kvrVPT", p, t)), 1e-6) << "dv/dT per K";
  EXPECT_LT(relative(r[13], d_dt("kvrHPT", p, t)), 1e-6) << "dh/dT = cp";

  const double saturated_cp = entry_named<Form::d_dp14>("kvrVUSHCVWDERPTSST")(
      100.0, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], &r[8], &r[9], &r[10],
      &r[11], &r[12], &r[13]);
  EXPECT_EQ(saturated_cp, call1("kvrCPSST", 100.0));
  EXPECT_EQ(r[3], call1("kvrHSST", 100.0));

  EXPECT_TRUE(std::isnan(entry_named<Form::d_ddp14>("kvrVUSHCVWDERPT1PT")(2000.0, 20.0, &r[0], &r[1], &r[2], &r[3],
                                                      &r[4], &r[5], &r[6], &r[7], &r[8], &r[9],
                                                      &r[10], &r[11], &r[12], &r[13])));
  EXPECT_EQ(last_error_code(), 1);
  for (double value : r) EXPECT_TRUE(std::isnan(value));
}

TEST(Region3, StartDensityChoosesTheRoot) {
  const double p = 250.0, t = 380.0;
  const double rho = call2("kvrR3PT", p, t);
  EXPECT_LT(relative(call3("kvrR3PTR0", p, t, rho * 1.1), rho), 1e-9);
  EXPECT_LT(relative(call3("kvrR3PTR0", p, t, rho * 0.9), rho), 1e-9);
  EXPECT_TRUE(std::isnan(call3("kvrR3PTR0", p, t, 0.0)));
  EXPECT_EQ(last_error_code(), 3);
  EXPECT_EQ(last_error_text(), "r0 = 0 kg/m^3 is not positive");
}

}  // namespace
}  // namespace tulkvr6::testing
