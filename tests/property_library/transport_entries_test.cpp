// The transport entries (viscosity, thermal conductivity, kinematic
// viscosity, Prandtl number) through the export table: the releases' check
// values, the families against one another, the two-phase convention and
// its inverse, and the errors.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "export_access.h"
#include "verification_csv.h"

namespace tulkvr6::testing {
namespace {

double relative(double got, double expected) { return std::fabs(got / expected - 1.0); }

double pt(const char* name, double p, double t) { return call2(ordinal_of(name), p, t); }
double of_t(const char* name, double t) { return call1(ordinal_of(name), t); }

TEST(TransportReleases, EveryCheckValueIsReproducedToItsPrintedDigits) {
  const auto rows = tulkvr6_test::read_verification_csv("transport-release-checks.csv");
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.function + " (" + row.table + ") at " + std::to_string(row.inputs[0]) + ", " +
                 std::to_string(row.inputs[1]));
    const double got = call2(ordinal_of(row.function), row.inputs[0], row.inputs[1]);
    EXPECT_EQ(last_error_code(), 0) << last_error_text();
    EXPECT_NEAR(got, row.expected, row.rtol * std::fabs(row.expected) * (1.0 + 1e-6));
  }
}

// One state per IF97 region: the (p, t) family takes the density of its
// state, and the derived codes are made of the same values.
TEST(TransportEntries, FamiliesAgreeWithOneAnother) {
  struct State {
    double p, t;
  };
  for (const State s : {State{10.0, 20.0}, State{10.0, 300.0}, State{250.0, 380.0},
                        State{50.0, 850.0}}) {
    SCOPED_TRACE("p = " + std::to_string(s.p) + " bar, t = " + std::to_string(s.t) + " C");
    const double rho = pt("kvrDPT", s.p, s.t);
    const double mu = pt("kvrDYNVISPT", s.p, s.t);
    const double lambda = pt("kvrTHERMCONDPT", s.p, s.t);
    EXPECT_LT(relative(mu, pt("kvrDYNVISRT", rho, s.t)), 1e-14);
    EXPECT_LT(relative(pt("kvrKINVISPT", s.p, s.t), mu / rho), 1e-14);
    EXPECT_LT(relative(pt("kvrPRANDTLEPT", s.p, s.t), mu * pt("kvrCPPT", s.p, s.t) * 1e3 / lambda),
              1e-14);
    EXPECT_EQ(last_error_code(), 0) << last_error_text();
  }
  // Region 3 at (rho, t) is the state that (p, t) iterates to.
  EXPECT_LT(relative(pt("kvrTHERMCONDRT", pt("kvrDPT", 250.0, 380.0), 380.0),
                     pt("kvrTHERMCONDPT", 250.0, 380.0)),
            1e-8);
  // Metastable vapour: its own equation, close to region 2 across the line.
  const double metastable = pt("kvrTHERMCONDMSPT", 10.0, 170.0);
  EXPECT_EQ(last_error_code(), 0) << last_error_text();
  EXPECT_LT(relative(metastable, pt("kvrTHERMCONDPT", 10.0, 185.0)), 0.05);
  EXPECT_LT(relative(pt("kvrKINVISMSPT", 10.0, 170.0),
                     pt("kvrDYNVISMSPT", 10.0, 170.0) * pt("kvrVMSPT", 10.0, 170.0)),
            1e-14);
  EXPECT_GT(pt("kvrPRANDTLEMSPT", 10.0, 170.0), 0.0);
}

struct ErrorCase {
  const char* function;
  double a, b;
  int code;
  const char* text;  // a part of the error text
};

// The conductivity at (rho, t) is that of the state of the IF97 region
// holding rho at t: each (p, t) state of a grid over regions 1, 2, 3 and 5,
// both sides of the saturation line and of the B23 line and the ends of
// each region included, gives at its density the conductivity of (p, t).
void expect_conductivity_at_density_as_at_pressure();

// Under the default settings and the finest tolerance of either mode.
TEST(TransportEntries, ConductivityAtDensityIsThatOfTheStateAtPressure) {
  const SettingsRestored restored;
  for (const auto& [tolerance, mode] : {std::pair{1e-10, 0}, {1e-15, 0}, {1e-15, 1}}) {
    entry_named<Form::d_d>("kvrSETTOLERANCE")(tolerance);
    entry_named<Form::i_i>("kvrSETTOLERANCEMODE")(mode);
    SCOPED_TRACE("TOLERANCE " + std::to_string(tolerance) + ", TOLERANCEMODE " + std::to_string(mode));
    expect_conductivity_at_density_as_at_pressure();
  }
}

void expect_conductivity_at_density_as_at_pressure() {
  const int by_density = ordinal_of("kvrTHERMCONDRT"), by_pressure = ordinal_of("kvrTHERMCONDPT");
  const int density = ordinal_of("kvrDPT");
  const double p_critical = of_t("kvrPST", 373.946);
  std::vector<double> temperatures = {0.0,   0.01,  25.0,  100.0, 200.0,  300.0,  349.99, 350.0,
                                      350.01, 360.0, 370.0, 373.0, 373.9,  374.0,  380.0,  400.0,
                                      450.0,  500.0, 589.99, 590.0, 590.01, 700.0,  800.0,  800.01,
                                      850.0,  900.0};
  int compared = 0;
  for (const double t : temperatures) {
    std::vector<double> pressures = {1e-290, 1e-100, 1e-10};  // down to the ideal gas
    for (double p = 0.01; p <= 1000.0; p *= 1.4) pressures.push_back(p);
    pressures.push_back(1000.0);
    const auto both_sides = [&](double line) {
      for (const double f : {1.0 - 1e-6, 1.0 - 1e-9, 1.0, 1.0 + 1e-9, 1.0 + 1e-6}) {
        if (line * f <= 1000.0) pressures.push_back(line * f);
      }
    };
    if (t < 373.946) both_sides(of_t("kvrPST", t));
    if (t >= 350.0 && t <= 590.0) both_sides(of_t("kvrP23T", t));
    for (const double p : pressures) {
      // The critical point's neighbourhood is the iteration's at (p, t),
      // not this one's: its density is known there to TOLERANCE only.
      if (std::fabs(t - 373.946) < 0.1 && std::fabs(p / p_critical - 1.0) < 0.01) continue;
      double expected = call2(by_pressure, p, t);
      if (last_error_code() != 0) continue;  // outside the release, or in region 5 above 50 bar
      const double rho = call2(density, p, t);
      // Regions 2 and 3 overlap a little on the B23 line: a density that
      // both have is region 3's where its pressure lies above the line.
      if (t > 350.0 && t <= 590.0 && p <= of_t("kvrP23T", t)) {
        const double p3 = call2(ordinal_of("kvrP3RT"), rho, t);
        if (p3 > of_t("kvrP23T", t)) expected = call2(by_pressure, p3, t);
      }
      SCOPED_TRACE("p = " + std::to_string(p) + " bar, t = " + std::to_string(t) +
                   " C, rho = " + std::to_string(rho));
      const double got = call2(by_density, rho, t);
      ASSERT_EQ(last_error_code(), 0) << last_error_text();
      EXPECT_LT(relative(got, expected), 1e-9);
      ++compared;
    }
  }
  EXPECT_GT(compared, 500);
}

// (rho, t) in region 3 below the critical temperature takes a density
// further than 10 % from the auxiliary equations' saturated densities for
// a single phase's without solving the phase equilibrium: they must lie
// well within that of region 3's, up to the critical point.
TEST(TransportEntries, AuxiliarySaturatedDensitiesLieNearRegion3s) {
  double worst = 0.0;
  for (double t = 350.01; t < 373.946; t += 0.0007) {
    for (const auto& [estimate, basic] :
         {std::pair{"kvrROUGHRSWT", "kvrDSWT"}, std::pair{"kvrROUGHRSST", "kvrDSST"}}) {
      worst = std::max(worst, relative(of_t(estimate, t), of_t(basic, t)));
      ASSERT_EQ(last_error_code(), 0) << t << ": " << last_error_text();
    }
  }
  EXPECT_LT(worst, 0.05);
}

// Where (rho, t) fixes no state of IF97's range: two-phase densities, denser
// than the upper pressure allows, beyond its temperatures.
TEST(TransportEntries, ConductivityAtDensityRefusesDensitiesOfNoState) {
  const double liquid = of_t("kvrDSWT", 200.0), vapour = of_t("kvrDSST", 200.0);
  const ErrorCase cases[] = {
      {"kvrTHERMCONDRT", 0.5 * (liquid + vapour), 200.0, 1, "two-phase"},
      {"kvrTHERMCONDRT", 300.0, 365.0, 1, "two-phase"},
      {"kvrTHERMCONDRT", 1100.0, 25.0, 1, "the density of region 1 at p = 1000 bar"},
      {"kvrTHERMCONDRT", 800.0, 400.0, 1, "above 1000 bar, the upper limit of region 3"},
      {"kvrTHERMCONDRT", 500.0, 700.0, 1, "the density of region 2 at p = 1000 bar"},
      {"kvrTHERMCONDRT", 1.0, 2100.0, 1, "the upper limit of IF97"},
      {"kvrTHERMCONDRT", 1.0, 950.0, 1, "the thermal conductivity release"},
      {"kvrTHERMCONDRT", 0.0, 25.0, 3, "rho = 0"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(std::string(c.function) + "(" + std::to_string(c.a) + ", " + std::to_string(c.b) + ")");
    EXPECT_TRUE(std::isnan(pt(c.function, c.a, c.b)));
    EXPECT_EQ(last_error_code(), c.code);
    EXPECT_NE(last_error_text().find(c.text), std::string::npos) << last_error_text();
  }
}

struct Code {
  const char* swt;
  const char* sst;
  const char* stx;
  const char* xst;
  const char* ptx;
};
const Code kCodes[] = {
    {"kvrDYNVISSWT", "kvrDYNVISSST", "kvrDYNVISSTX", "kvrXSTDYNVIS", "kvrDYNVISPTX"},
    {"kvrKINVISSWT", "kvrKINVISSST", "kvrKINVISSTX", "kvrXSTKINVIS", "kvrKINVISPTX"},
    {"kvrTHERMCONDSWT", "kvrTHERMCONDSST", "kvrTHERMCONDSTX", "kvrXSTTHERMCOND",
     "kvrTHERMCONDPTX"},
    {"kvrPRANDTLESWT", "kvrPRANDTLESST", "kvrPRANDTLESTX", "kvrXSTPRANDTLE", "kvrPRANDTLEPTX"},
};

// Two-phase values are the mass-weighted means of the saturated phases;
// XST inverts the mean, and PTX gives it on the saturation line only.
TEST(TransportEntries, TwoPhaseValuesAreMassWeightedMeansAndXstInvertsThem) {
  for (const Code& code : kCodes) {
    for (double t : {20.0, 200.0, 365.0}) {
      SCOPED_TRACE(std::string(code.stx) + " at t = " + std::to_string(t));
      const double liquid = of_t(code.swt, t), vapour = of_t(code.sst, t);
      const double x = 0.3;
      const double mean = pt(code.stx, t, x);
      EXPECT_NEAR(mean, (1.0 - x) * liquid + x * vapour, 1e-15 * std::fabs(mean));
      EXPECT_NEAR(pt(code.xst, t, mean), x, 1e-12);
      // PTX finds t_s(p) again, to the rounding of the saturation equations.
      const double p = of_t("kvrPST", t);
      EXPECT_LT(relative(call3(ordinal_of(code.ptx), p, t, x), mean), 1e-10);
      EXPECT_EQ(last_error_code(), 0) << last_error_text();
    }
  }
  // Off the line the vapour fraction does not count.
  EXPECT_EQ(call3(ordinal_of("kvrDYNVISPTX"), 10.0, 20.0, 0.7), pt("kvrDYNVISPT", 10.0, 20.0));
  // The saturated phases are the states of their density.
  for (double t : {20.0, 200.0}) {
    EXPECT_LT(relative(of_t("kvrDYNVISSWT", t), pt("kvrDYNVISRT", of_t("kvrDSWT", t), t)), 1e-14);
    EXPECT_LT(relative(of_t("kvrDYNVISSST", t), pt("kvrDYNVISRT", of_t("kvrDSST", t), t)), 1e-14);
  }
  for (double t : {360.0, 373.0}) {
    EXPECT_LT(relative(of_t("kvrTHERMCONDSST", t), pt("kvrTHERMCONDRT", of_t("kvrDSST", t), t)),
              1e-8);
  }
}

TEST(TransportEntries, BadAndOutOfRangeInputsAreErrorsWithTexts) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const ErrorCase cases[] = {
      {"kvrDYNVISPT", nan, 20.0, 3, "p = "},
      {"kvrDYNVISRT", 0.0, 25.0, 3, "rho = 0"},
      {"kvrDYNVISRT", 1300.0, 25.0, 1, "1237.4 kg/m^3, the upper limit of the viscosity release"},
      {"kvrDYNVISRT", 500.0, 950.0, 1, "900 \u00b0C, the upper limit of the viscosity release"},
      {"kvrDYNVISPT", 10.0, 950.0, 1, "900 \u00b0C, the upper limit of the viscosity release"},
      {"kvrKINVISPT", 10.0, 950.0, 1, "viscosity release"},
      {"kvrTHERMCONDPT", 10.0, 950.0, 1, "the upper limit of the thermal conductivity release"},
      {"kvrPRANDTLEPT", 10.0, 950.0, 1, "release"},
      {"kvrDYNVISPT", 1001.0, 20.0, 1, "1000 bar"},
      {"kvrTHERMCONDSTX", 100.0, 1.5, 3, "x = 1.5"},
      {"kvrXSTDYNVIS", 100.0, 1.0, 1, "outside the two-phase range"},
      {"kvrXSTTHERMCOND", 373.946, 0.3, 1, "x is undefined at t = 373.946"},
      {"kvrTHERMCONDSTX", 373.946, 0.3, 1, "lambda is undefined at p = 220.64 bar"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(std::string(c.function) + "(" + std::to_string(c.a) + ", " + std::to_string(c.b) + ")");
    EXPECT_TRUE(std::isnan(pt(c.function, c.a, c.b)));
    EXPECT_EQ(last_error_code(), c.code);
    EXPECT_NE(last_error_text().find(c.text), std::string::npos) << last_error_text();
  }
  for (const char* name : {"kvrTHERMCONDSST", "kvrPRANDTLESWT"}) {
    EXPECT_TRUE(std::isnan(of_t(name, 373.946)));
    EXPECT_EQ(last_error_code(), 1) << name;
  }
}

// CHECKRANGEMODE 0 computes beyond the releases' ranges; the conductivity
// of an unstable state stays an error.
TEST(TransportEntries, WithoutRangeChecksTheReleasesExtrapolate) {
  const SettingsRestored restored;
  const auto set_check_range = entry_named<Form::i_i>("kvrSETCHECKRANGEMODE");
  set_check_range(0);
  const double mu = pt("kvrDYNVISPT", 10.0, 950.0);
  EXPECT_EQ(last_error_code(), 0) << last_error_text();
  const double lambda = pt("kvrTHERMCONDPT", 10.0, 950.0);
  EXPECT_EQ(last_error_code(), 0) << last_error_text();
  const double dense = pt("kvrDYNVISRT", 1300.0, 25.0);
  EXPECT_EQ(last_error_code(), 0) << last_error_text();
  const double critical = of_t("kvrTHERMCONDSST", 373.946);
  const int critical_code = last_error_code();
  // Liquid denser than at 1000 bar is region 1's extrapolated, as at (p, t).
  const double dense_liquid = pt("kvrTHERMCONDPT", 1500.0, 25.0);
  EXPECT_LT(relative(pt("kvrTHERMCONDRT", pt("kvrDPT", 1500.0, 25.0), 25.0), dense_liquid), 1e-9);
  EXPECT_EQ(last_error_code(), 0) << last_error_text();
  set_check_range(1);
  EXPECT_GT(mu, pt("kvrDYNVISPT", 10.0, 900.0));  // a gas: viscosity rises with t
  EXPECT_GT(lambda, pt("kvrTHERMCONDPT", 10.0, 900.0));
  EXPECT_GT(dense, pt("kvrDYNVISRT", 1200.0, 25.0));
  EXPECT_TRUE(std::isnan(critical));
  EXPECT_EQ(critical_code, 1);
}

}  // namespace
}  // namespace tulkvr6::testing
