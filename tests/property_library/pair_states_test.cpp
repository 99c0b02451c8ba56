// The states from (p, h) and (p, s), through the export table: every
// result must give the given quantity back through the forward (p, t)
// functions to TOLERANCE, on the right side of the saturation line, over
// many states per region, along the region boundaries, within a millikelvin
// of the saturation line and across the two-phase region.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "export_access.h"

namespace tulkvr6::testing {
namespace {

// Relative, and absolute near zero (h and s of water near 0 °C), where a
// relative 1e-10 asks for less than the rounding of the equations.
double residual_of(double got, double expected) {
  return std::fabs(got - expected) / std::max(std::fabs(expected), 1.0);
}

struct PressureTemperature {
  double p, t;
};

// A fixed random start, so that every run checks the same states.
std::mt19937_64& generator() {
  static std::mt19937_64 engine(20260101u);
  return engine;
}
double uniform(double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(generator());
}
double log_uniform(double low, double high) {
  return std::exp(uniform(std::log(low), std::log(high)));
}

double saturation_pressure(double t) { return call1(ordinal_of("kvrPST"), t); }
double saturation_temperature(double p) { return call1(ordinal_of("kvrTSP"), p); }
double b23_pressure(double t) { return call1(ordinal_of("kvrP23T"), t); }

// States of one region, drawn over its whole extent in (p, t).
std::vector<PressureTemperature> region_states(int region, int count) {
  std::vector<PressureTemperature> states;
  while (static_cast<int>(states.size()) < count) {
    switch (region) {
      case 1: {
        const double t = uniform(0.0, 350.0);
        states.push_back({uniform(saturation_pressure(t), 1000.0), t});
        break;
      }
      case 2: {
        const double t = uniform(0.0, 800.0);
        const double top = t <= 350.0 ? saturation_pressure(t) : t <= 590.0 ? b23_pressure(t) : 1000.0;
        states.push_back({log_uniform(1e-3, top), t});
        break;
      }
      case 3: {
        const double t = uniform(350.0, 590.0);
        const double p = uniform(b23_pressure(t), 1000.0);
        // Below the critical temperature, keep off the saturation line (its
        // millikelvin band is checked on its own).
        if (t < 373.946 && p < 220.64 && std::fabs(t - saturation_temperature(p)) < 1e-3) break;
        states.push_back({p, t});
        break;
      }
      default:
        states.push_back({log_uniform(1e-2, 500.0), uniform(800.0, 2000.0)});
        break;
    }
  }
  return states;
}

// The region boundaries as lines of states, each from both sides.
std::vector<PressureTemperature> boundary_states() {
  std::vector<PressureTemperature> states;
  for (int i = 0; i <= 40; ++i) {
    const double f = i / 40.0;
    const double p13 = 165.292 + f * (1000.0 - 165.292);
    for (double t : {349.999, 350.0, 350.001}) states.push_back({p13, t});  // regions 1 | 3
    const double t23 = 350.0 + f * 240.0;
    for (double r : {0.999999, 1.0, 1.000001}) {
      states.push_back({std::min(b23_pressure(t23) * r, 1000.0), t23});
    }
    const double p25 = 0.01 + f * 499.99;
    for (double t : {799.999, 800.0, 800.001}) states.push_back({p25, t});  // regions 2 | 5
    states.push_back({0.0062 + f * 999.99, 0.0});                          // 0 °C
    states.push_back({1000.0, f * 800.0});                                  // 1000 bar
    states.push_back({std::max(f * 500.0, 0.01), 2000.0});                  // 2000 °C
  }
  return states;
}

// Within a millikelvin of the saturation line, on both sides.
std::vector<PressureTemperature> saturation_band_states(int count) {
  std::vector<PressureTemperature> states;
  for (int i = 0; i < count; ++i) {
    const double p = log_uniform(0.00612, 220.0);
    const double ts = saturation_temperature(p);
    for (double dt : {-1e-3, -1e-6, 1e-6, 1e-3}) states.push_back({p, ts + dt});
  }
  return states;
}

// Around the critical point, where the (p, t) entries' own density
// iteration, which matches p to the tolerance, may move y by more than the
// tolerance: states over p_c - 15 % .. + 25 % and t_c - 12 K .. + 18 K, a
// small box at the critical point itself, and the band within a millikelvin
// of the saturation line below it.
std::vector<PressureTemperature> near_critical_states(int count) {
  constexpr double kPc = 220.64;
  constexpr double kTc = 373.946;
  std::vector<PressureTemperature> states;
  for (int i = 0; i < count; ++i) {
    states.push_back({uniform(0.85 * kPc, 1.25 * kPc), uniform(kTc - 12.0, kTc + 18.0)});
    states.push_back({kPc * (1.0 + uniform(-1e-3, 1e-3)), kTc + uniform(-0.05, 0.05)});
    const double p = uniform(165.3, kPc - 1e-6);
    const double ts = saturation_temperature(p);
    for (double dt : {-1e-3, -1e-6, 1e-6, 1e-3}) states.push_back({p, ts + dt});
  }
  return states;
}

struct Pair {
  const char* given_pt;  // the forward function of the given quantity
  const char* t_of_pair;
  const char* x_of_pair;
  const char* given_stx;
};
const Pair kPh{"kvrHPT", "kvrTPH", "kvrXPH", "kvrHSTX"};
const Pair kPs{"kvrSPT", "kvrTPS", "kvrXPS", "kvrSSTX"};
const Pair kPh3{"kvrHPT", "kvrT3PH", "kvrXPH", "kvrHSTX"};
const Pair kPs3{"kvrSPT", "kvrT3PS", "kvrXPS", "kvrSSTX"};

struct Worst {
  double residual = 0.0;
  std::string where;
};

// t(p, y) for y = y(p, t): y(p, t(p, y)) is y to the tolerance, and the
// state stays on its side of the saturation line.
void check_round_trips(const Pair& pair, const std::vector<PressureTemperature>& states,
                       double tolerance, Worst& worst) {
  const int y_of = ordinal_of(pair.given_pt);
  const int t_of = ordinal_of(pair.t_of_pair);
  for (const PressureTemperature& s : states) {
    const double y = call2(y_of, s.p, s.t);
    ASSERT_EQ(last_error_code(), 0) << last_error_text() << " at " << s.p << " bar, " << s.t;
    const double t = call2(t_of, s.p, y);
    ASSERT_EQ(last_error_code(), 0)
        << pair.t_of_pair << " at p = " << s.p << ", y = " << y << ": " << last_error_text();
    const double back = call2(y_of, s.p, t);
    const double residual = residual_of(back, y);
    if (residual > worst.residual) {
      worst.residual = residual;
      worst.where = std::to_string(s.p) + " bar, " + std::to_string(s.t) + " C";
    }
    EXPECT_LE(residual, tolerance) << pair.t_of_pair << " at p = " << s.p << " bar, t = " << s.t;
    if (s.p < 220.64 && s.t < 373.946) {
      const bool liquid = s.t < saturation_temperature(s.p);
      EXPECT_EQ(t < saturation_temperature(s.p), liquid)
          << "wrong phase at p = " << s.p << " bar, t = " << s.t << ": " << t;
    }
  }
}

// Two-phase states: t(p, y) is t_s(p) and x(p, y) the fraction y was made of.
// Above 165.29 bar the saturated phases of the (p, y) entries are region 3's
// at p itself, where the (p, t) entries meet them; those of the STX entries
// lie at the phase equilibrium of region 3, whose pressure differs from
// p_s(t) by up to a few 1e-4 relative: x agrees to that much there.
void check_two_phase(const Pair& pair, double p_low, double p_high, double x_tolerance,
                     int count) {
  for (int i = 0; i < count; ++i) {
    const double p = log_uniform(p_low, p_high);
    const double x = uniform(0.0, 1.0);
    const double ts = saturation_temperature(p);
    const double y = call2(ordinal_of(pair.given_stx), ts, x);
    EXPECT_NEAR(call2(ordinal_of(pair.t_of_pair), p, y), ts, 1e-9 * std::fabs(ts) + 1e-12);
    EXPECT_NEAR(call2(ordinal_of(pair.x_of_pair), p, y), x, x_tolerance) << "p = " << p;
    EXPECT_EQ(code2(ordinal_of("kvrWATERSTATEAREAPH"), p, call2(ordinal_of("kvrHSTX"), ts, x)), 4)
        << "p = " << p << ", x = " << x;
    ASSERT_EQ(last_error_code(), 0) << last_error_text();
  }
}

class PairStates : public ::testing::Test {
 protected:
  SettingsRestored restored_;
};

TEST_F(PairStates, RoundTripsOverEveryRegionBoundaryAndTheSaturationLine) {
  for (const Pair& pair : {kPh, kPs}) {
    SCOPED_TRACE(pair.t_of_pair);
    Worst worst;
    for (int region : {1, 2, 3, 5}) check_round_trips(pair, region_states(region, 2000), 1e-10, worst);
    check_round_trips(pair, boundary_states(), 1e-10, worst);
    check_round_trips(pair, saturation_band_states(500), 1e-10, worst);
    std::cout << "[ worst    ] " << pair.t_of_pair << ": " << worst.residual << " at "
              << worst.where << "\n";
  }
}

// With the region found and with region 3's equation (the states of
// region 3 only).
TEST_F(PairStates, RoundTripsAroundTheCriticalPoint) {
  const std::vector<PressureTemperature> states = near_critical_states(1500);
  std::vector<PressureTemperature> region3;
  for (const PressureTemperature& s : states) {
    if (code2(ordinal_of("kvrWATERSTATEAREA"), s.p, s.t) == 3) region3.push_back(s);
  }
  const struct {
    Pair pair;
    const std::vector<PressureTemperature>& states;
  } cases[] = {{kPh, states}, {kPs, states}, {kPh3, region3}, {kPs3, region3}};
  for (const auto& [pair, subset] : cases) {
    SCOPED_TRACE(pair.t_of_pair);
    Worst worst;
    check_round_trips(pair, subset, 1e-10, worst);
    std::cout << "[ worst    ] " << pair.t_of_pair << " near the critical point: "
              << worst.residual << " at " << worst.where << "\n";
  }
}

// The iterations start close enough that a few steps suffice everywhere.
TEST_F(PairStates, FewStepsSuffice) {
  entry_named<Form::i_i>("kvrSETMAXITERATION")(12);
  for (const Pair& pair : {kPh, kPs}) {
    Worst worst;
    for (int region : {1, 2, 3, 5}) check_round_trips(pair, region_states(region, 300), 1e-10, worst);
    check_round_trips(pair, saturation_band_states(100), 1e-10, worst);
  }
}

TEST_F(PairStates, TwoPhaseStatesGiveTheSaturationTemperatureAndTheirFraction) {
  for (const Pair& pair : {kPh, kPs}) {
    check_two_phase(pair, 0.00612, 165.29, 1e-9, 500);
    check_two_phase(pair, 165.3, 220.0, 2e-3, 100);
  }
}

// p(h, s) and t(h, s) for h, s of (p, t): the forward h and s there are
// the given ones to the tolerance, in the region of (p, t).
void check_hs_round_trips(const std::vector<PressureTemperature>& states, Worst& worst) {
  const int h_of = ordinal_of("kvrHPT");
  const int s_of = ordinal_of("kvrSPT");
  auto* pt_of = entry_named<Form::d_ddpp>("kvrPTHS");
  for (const PressureTemperature& st : states) {
    const double h = call2(h_of, st.p, st.t);
    const double s = call2(s_of, st.p, st.t);
    double p = 0.0;
    double t = 0.0;
    const double region = pt_of(h, s, &p, &t);
    ASSERT_EQ(last_error_code(), 0) << "kvrPTHS at h = " << h << ", s = " << s << " (" << st.p
                                    << " bar, " << st.t << " C): " << last_error_text();
    // A state within the tolerance of the saturation line may be found as
    // two-phase with x next to 0 or 1: its h and s are then the means.
    double back_h = call2(h_of, p, t);
    double back_s = call2(s_of, p, t);
    if (region == 4) {
      double t_s = 0.0;
      double x = 0.0;
      entry_named<Form::d_ddpp>("kvrTXSHS")(h, s, &t_s, &x);
      EXPECT_TRUE(x < 1e-8 || x > 1.0 - 1e-8) << "x = " << x << " at " << st.p << " bar, " << st.t;
      back_h = call2(ordinal_of("kvrHSTX"), t_s, x);
      back_s = call2(ordinal_of("kvrSSTX"), t_s, x);
    }
    const double residual = std::max(residual_of(back_h, h), residual_of(back_s, s));
    if (residual > worst.residual) {
      worst.residual = residual;
      worst.where = std::to_string(st.p) + " bar, " + std::to_string(st.t) + " C";
    }
    EXPECT_LE(residual, 1e-10) << "at " << st.p << " bar, " << st.t << " C";
    EXPECT_EQ(region, code2(ordinal_of("kvrWATERSTATEAREAHS"), h, s));
    const int area_pt = code2(ordinal_of("kvrWATERSTATEAREA"), st.p, st.t);  // 4 in the band
    if (region != 4 && area_pt != 4) {
      EXPECT_EQ(region, area_pt);
    }
    EXPECT_EQ(call2(ordinal_of("kvrPHS"), h, s), p);
    // The codes that read second derivatives (whose iterations solve on
    // full states) get those of the state found, in its own equation.
    if (region != 4) {
      const double cp = call2(ordinal_of("kvrCPPT"), p, t);
      EXPECT_NEAR(call2(ordinal_of("kvrCPHS"), h, s), cp, 1e-6 * cp)
          << "at " << st.p << " bar, " << st.t << " C";
    }
  }
}

TEST_F(PairStates, EnthalpyEntropyRoundTrips) {
  Worst worst;
  for (int region : {1, 2, 3, 5}) check_hs_round_trips(region_states(region, 400), worst);
  check_hs_round_trips(saturation_band_states(100), worst);
  std::cout << "[ worst    ] kvrPTHS: " << worst.residual << " at " << worst.where << "\n";
  // Two-phase: the saturation pressure and temperature, and the fraction.
  for (int i = 0; i < 300; ++i) {
    const double p = log_uniform(0.00612, 165.29);
    const double x = uniform(0.0, 1.0);
    const double ts = saturation_temperature(p);
    const double h = call2(ordinal_of("kvrHSTX"), ts, x);
    const double s = call2(ordinal_of("kvrSSTX"), ts, x);
    double t = 0.0;
    double fraction = 0.0;
    EXPECT_EQ(entry_named<Form::d_ddpp>("kvrTXSHS")(h, s, &t, &fraction), 4.0);
    EXPECT_NEAR(t, ts, 1e-9 * (ts + 273.15));
    EXPECT_NEAR(fraction, x, 1e-8);
    EXPECT_NEAR(call2(ordinal_of("kvrTSHS"), h, s), ts, 1e-9 * (ts + 273.15));
    EXPECT_NEAR(call2(ordinal_of("kvrPHS"), h, s), p, 1e-8 * p);
    ASSERT_EQ(last_error_code(), 0) << last_error_text();
  }
}

// h on the B13 line (623.15 K) at s is region 1's h there at the pressure
// of s, from the saturated liquid up to 1000 bar, both ends included.
TEST_F(PairStates, TheB13LineGivesRegion1AtEveryPressureOfIt) {
  const double t = 350.0;
  const double p_saturated = call1(ordinal_of("kvrPST"), t);
  for (int i = 0; i <= 20; ++i) {
    const double p = p_saturated + (1000.0 - p_saturated) * i / 20.0;
    const double s = call2(ordinal_of("kvrS1PT"), p, t);
    const double h = call2(ordinal_of("kvrH1PT"), p, t);
    EXPECT_NEAR(call1(ordinal_of("kvrHB13S"), s), h, 1e-9 * h) << "p = " << p << " bar";
    ASSERT_EQ(last_error_code(), 0) << last_error_text();
  }
}

// The qualifiers' equations from (h, s) and (rho, h) give their inputs back
// through the same equations' (p, t) entries.
TEST_F(PairStates, QualifiedEnthalpyEntropyAndDensityEnthalpy) {
  struct Case {
    const char* pt_of_hs;
    const char* pt_of_rh;  // null where there is none
    const char* h_of;
    const char* s_of;
    const char* d_of;
    double p, t;
  };
  const Case cases[] = {
      {"kvrPT1HS", "kvrPT1RH", "kvrH1PT", "kvrS1PT", "kvrD1PT", 100.0, 150.0},
      {"kvrPT1HS", "kvrPT1RH", "kvrH1PT", "kvrS1PT", "kvrD1PT", 10.0, 185.0},  // beyond t_s
      {"kvrPT2HS", "kvrPT2RH", "kvrH2PT", "kvrS2PT", "kvrD2PT", 5.0, 400.0},
      {"kvrPT2HS", "kvrPT2RH", "kvrH2PT", "kvrS2PT", "kvrD2PT", 1.0, 95.0},   // below t_s
      {"kvrPT3HS", nullptr, "kvrH3PT", "kvrS3PT", "kvrD3PT", 300.0, 400.0},
      {"kvrPT5HS", "kvrPT5RH", "kvrH5PT", "kvrS5PT", "kvrD5PT", 30.0, 1500.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pt_of_hs) + " at " + std::to_string(c.p) + " bar, " +
                 std::to_string(c.t) + " C");
    const double h = call2(ordinal_of(c.h_of), c.p, c.t);
    const double s = call2(ordinal_of(c.s_of), c.p, c.t);
    double p = 0.0;
    double t = 0.0;
    entry_named<Form::d_ddpp>(c.pt_of_hs)(h, s, &p, &t);
    ASSERT_EQ(last_error_code(), 0) << last_error_text();
    EXPECT_NEAR(p, c.p, 1e-8 * c.p);
    EXPECT_NEAR(t, c.t, 1e-8 * (c.t + 273.15));
    if (c.pt_of_rh != nullptr) {
      const double rho = call2(ordinal_of(c.d_of), c.p, c.t);
      entry_named<Form::d_ddpp>(c.pt_of_rh)(rho, h, &p, &t);
      ASSERT_EQ(last_error_code(), 0) << last_error_text();
      EXPECT_NEAR(p, c.p, 1e-7 * c.p);
      EXPECT_NEAR(t, c.t, 1e-8 * (c.t + 273.15));
    }
  }
  const double rho = call2(ordinal_of("kvrD3PT"), 300.0, 400.0);
  EXPECT_NEAR(call2(ordinal_of("kvrT3RH"), rho, call2(ordinal_of("kvrH3PT"), 300.0, 400.0)), 400.0,
              1e-8);
  double r = 0.0;
  double t = 0.0;
  entry_named<Form::d_ddpp>("kvrRT3HS")(call2(ordinal_of("kvrH3PT"), 300.0, 400.0),
                                         call2(ordinal_of("kvrS3PT"), 300.0, 400.0), &r, &t);
  EXPECT_NEAR(r, rho, 1e-8 * rho);
  // Outside the diagram: code 1, NaN in all three results.
  double p = 0.0;
  EXPECT_TRUE(std::isnan(entry_named<Form::d_ddpp>("kvrPTHS")(100.0, 5.0, &p, &t)));
  EXPECT_EQ(last_error_code(), 1);
  EXPECT_TRUE(std::isnan(p) && std::isnan(t));
  EXPECT_NE(last_error_text().find("h = 100 kJ/kg, s = 5"), std::string::npos) << last_error_text();
  EXPECT_EQ(code2(ordinal_of("kvrWATERSTATEAREAHS"), 100.0, 5.0), 0);
}

// A given pair in no region is code 1 with a text naming the values and
// the limit passed; a qualifier's equation keeps its own range.
TEST_F(PairStates, PairsOutsideTheRangeAreRefusedWithTheirValues) {
  struct Case {
    const char* function;
    double p, y;
    const char* text;
  };
  const Case cases[] = {
      {"kvrTPH", 600.0, 5000.0, "h = 5000 kJ/kg is above"},    // above region 2, no region 5
      {"kvrTPH", 10.0, 8000.0, "the upper limit of IF97 at p = 10 bar"},
      {"kvrTPH", 10.0, -50.0, "h = -50 kJ/kg is below"},       // below 0 °C
      {"kvrTPS", 1200.0, 3.0, "p = 1200 bar is above 1000 bar"},
      {"kvrT1PH", 1000.0, 2500.0, "the upper limit of region 1 at p = 1000 bar"},
      {"kvrT2APH", 50.0, 3000.0, "p = 50 bar is above 40 bar"},
      {"kvrT2CPH", 400.0, 3500.0, "the upper limit of subregion 2c"},
      {"kvrT3PS", 100.0, 4.0, "p = 100 bar is below"},
      {"kvrT5PH", 600.0, 5000.0, "p = 600 bar is above 500 bar"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(std::isnan(call2(ordinal_of(c.function), c.p, c.y))) << c.function;
    EXPECT_EQ(last_error_code(), 1) << c.function;
    EXPECT_NE(last_error_text().find(c.text), std::string::npos)
        << c.function << ": " << last_error_text();
  }
  // The state areas answer 0 outside, which is not an error.
  EXPECT_EQ(code2(ordinal_of("kvrWATERSTATEAREAPH"), 600.0, 5000.0), 0);
  EXPECT_EQ(last_error_code(), 0);
  EXPECT_TRUE(std::isnan(call2(ordinal_of("kvrTPH"), std::nan(""), 100.0)));
  EXPECT_EQ(last_error_code(), 3);
  // A pair inside the diagram whose iteration runs out of steps has not
  // converged: code 2, not "outside".
  const double h5 = call2(ordinal_of("kvrHPT"), 100.0, 1200.0);
  const double s5 = call2(ordinal_of("kvrSPT"), 100.0, 1200.0);
  entry_named<Form::i_i>("kvrSETMAXITERATION")(1);
  EXPECT_TRUE(std::isnan(call2(ordinal_of("kvrPHS"), h5, s5)));
  EXPECT_EQ(last_error_code(), 2) << last_error_text();
  EXPECT_TRUE(std::isnan(call2(ordinal_of("kvrTPH"), 100.0, h5)));
  EXPECT_EQ(last_error_code(), 2) << last_error_text();
}

// The areas and fractions of (p, h) and (p, s) on both sides of the
// saturated phases, and a qualifier's equation outside its region.
TEST_F(PairStates, AreasFractionsAndQualifiers) {
  const double p = 10.0;
  const double ts = saturation_temperature(p);
  const double h_liquid = call1(ordinal_of("kvrHSWT"), ts);
  const double s_vapour = call1(ordinal_of("kvrSSST"), ts);
  EXPECT_EQ(code2(ordinal_of("kvrWATERSTATEAREAPH"), p, h_liquid - 1.0), 1);
  EXPECT_EQ(code2(ordinal_of("kvrWATERSTATEAREAPH"), p, h_liquid + 1.0), 4);
  EXPECT_EQ(code2(ordinal_of("kvrWATERSTATEAREAPS"), p, s_vapour + 0.01), 2);
  EXPECT_EQ(code2(ordinal_of("kvrWATERSTATEAREAPH"), 300.0, 2000.0), 3);
  EXPECT_EQ(code2(ordinal_of("kvrWATERSTATEAREAPH"), 10.0, 5000.0), 5);
  EXPECT_EQ(call2(ordinal_of("kvrXPH"), p, h_liquid - 1.0), 0.0);
  EXPECT_EQ(call2(ordinal_of("kvrXPS"), p, s_vapour + 0.01), 1.0);
  // Region 1's equation a few kelvin above t_s, where the state is vapour.
  const double h1 = call2(ordinal_of("kvrH1PT"), p, ts + 5.0);
  EXPECT_NEAR(call2(ordinal_of("kvrT1PH"), p, h1), ts + 5.0, 1e-8);
  // Two-phase values are the mass-weighted means of the saturated phases.
  const double h_mid = 0.5 * (h_liquid + call1(ordinal_of("kvrHSST"), ts));
  const double v_mid = 0.5 * (call1(ordinal_of("kvrVSWT"), ts) + call1(ordinal_of("kvrVSST"), ts));
  EXPECT_NEAR(call2(ordinal_of("kvrVPH"), p, h_mid), v_mid, 1e-12 * v_mid);
  EXPECT_EQ(last_error_code(), 0) << last_error_text();
}

}  // namespace
}  // namespace tulkvr6::testing
