// The IAPWS releases beside IF97, through the export table: every check
// value they print, and what their entries do with arguments outside their
// ranges and with bad ones.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "export_access.h"
#include "verification_csv.h"

namespace tulkvr6::testing {
namespace {

// Where a release's table was computed with other densities than IF97's,
// the library reproduces the value with IF97 densities (column
// `consistent`, from python3-iapws) to far better than the printed digits.
constexpr double kConsistentTolerance = 1e-9;

double call_with(const std::string& function, const std::vector<double>& in) {
  switch (in.size()) {
    case 1: return entry_named<Form::d_d>(function)(in[0]);
    case 2: return entry_named<Form::d_dd>(function)(in[0], in[1]);
    case 3: return entry_named<Form::d_ddd>(function)(in[0], in[1], in[2]);
  }
  throw std::invalid_argument("no form with " + std::to_string(in.size()) + " inputs");
}

TEST(ReleaseChecks, EveryPrintedValueIsReproduced) {
  const auto rows = tulkvr6_test::read_verification_csv("iapws-release-checks.csv");
  ASSERT_EQ(rows.size(), 48u);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.function + " (" + row.table + ")");
    const double got = call_with(row.function, row.inputs);
    EXPECT_EQ(last_error_code(), 0) << last_error_text();
    EXPECT_NEAR(got, row.expected, row.rtol * std::fabs(row.expected) * (1.0 + 1e-6));
    if (row.consistent) {
      EXPECT_NEAR(got, *row.consistent, kConsistentTolerance * std::fabs(*row.consistent));
    }
  }
}

struct Refusal {
  const char* function;
  std::vector<double> inputs;
  int code;
  const char* text;
};

void expect_refused(const Refusal& c) {
  SCOPED_TRACE(c.function);
  EXPECT_TRUE(std::isnan(call_with(c.function, c.inputs)));
  EXPECT_EQ(last_error_code(), c.code);
  EXPECT_EQ(last_error_text(), c.text);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Each release's range of validity is its range check, with a text naming
// the value and the limit.
TEST(ReleaseEntries, OutsideTheirRangesAreCodeOne) {
  const std::vector<Refusal> cases = {
      {"kvrSURFTENT", {-10.0}, 1,
       "t = -10 \u00b0C is below 0.01 \u00b0C, the lower limit of the surface-tension release"},
      {"kvrDCRT", {1000.0, 700.0}, 1,
       "t = 700 \u00b0C is above 599.85 \u00b0C, the upper limit of the dielectric-constant release"},
      {"kvrRIRTL", {1100.0, 20.0, 0.5}, 1,
       "rho = 1100 kg/m^3 is above 1060 kg/m^3, the upper limit of the refractive-index release"},
      {"kvrRIPTL", {1.0, 20.0, 1.5}, 1,
       "wavelength = 1.5 \u00b5m is above 1.1 \u00b5m, the upper limit of the refractive-index "
       "release"},
      {"kvrPKWRT", {500.0, 1100.0}, 1,
       "t = 1100 \u00b0C is above 1000 \u00b0C, the upper limit of the ionization-constant release"},
      {"kvrPKWPT", {1200.0, 25.0}, 1, "p = 1200 bar is above 1000 bar, the upper limit of IF97"},
      {"kvrPMELTIT", {-30.0}, 1,
       "t = -30 \u00b0C is below -21.985 \u00b0C, the lower limit of the melting curve of ice Ih"},
      {"kvrPSUBT", {5.0}, 1,
       "t = 5 \u00b0C is above 0.01 \u00b0C, the upper limit of the sublimation curve"},
      {"kvrROUGHRSWT", {-5.0}, 1,
       "t = -5 \u00b0C is below 0.01 \u00b0C, the lower limit of the auxiliary equations for "
       "saturated densities"},
  };
  for (const Refusal& c : cases) expect_refused(c);
}

// Bad arguments (code 3) are refused in every range mode; so are states
// past the critical point (code 1), where there is no surface tension, no
// saturated density and no saturated-liquid or -vapour line to extrapolate.
TEST(ReleaseEntries, RefusedInEveryMode) {
  const auto set_check_range = entry_named<Form::i_i>("kvrSETCHECKRANGEMODE");
  const std::vector<Refusal> cases = {
      {"kvrDCRT", {0.0, 20.0}, 3, "rho = 0 kg/m^3 is not positive"},
      {"kvrRIRTL", {1000.0, 20.0, 0.0}, 3, "wavelength = 0 \u00b5m is not positive"},
      {"kvrRIPTL", {1.0, kNaN, 0.5}, 3, "t = nan is not a finite number"},
      {"kvrPKWRT", {-1.0, 25.0}, 3, "rho = -1 kg/m^3 is negative"},
      {"kvrRIRTL", {-1.0, 25.0, 0.5}, 3, "rho = -1 kg/m^3 is negative"},
      {"kvrPKWPT", {0.0, 25.0}, 3, "p = 0 bar is not positive"},
      {"kvrDCPT", {kInfinity, 25.0}, 3, "p = inf is not a finite number"},
      {"kvrPSUBT", {-300.0}, 3, "t = -300 \u00b0C is not above absolute zero"},
      {"kvrSURFTENT", {380.0}, 1,
       "t = 380 \u00b0C is above 373.946 \u00b0C, the upper limit of the surface-tension release"},
      {"kvrROUGHRSST", {380.0}, 1,
       "t = 380 \u00b0C is above 373.946 \u00b0C, the upper limit of the auxiliary equations for "
       "saturated densities"},
      {"kvrROUGHHSWS", {4.5}, 1,
       "s = 4.5 kJ/(kg K) is above 4.412021482 kJ/(kg K), the upper limit of the boundary "
       "equation h'(s)"},
      {"kvrROUGHHSSS", {4.0}, 1,
       "s = 4 kJ/(kg K) is below 4.412021482 kJ/(kg K), the lower limit of the boundary "
       "equation h''(s)"},
      {"kvrROUGHHSSS", {kNaN}, 3, "s = nan is not a finite number"},
  };
  for (int mode : {1, 0}) {
    SCOPED_TRACE("CHECKRANGEMODE " + std::to_string(mode));
    set_check_range(mode);
    for (const Refusal& c : cases) expect_refused(c);
  }
  set_check_range(1);
}

// CHECKRANGEMODE 0 computes outside the ranges, continuing the equations;
// where an equation has no value there, that is an error, not a number.
TEST(ReleaseEntries, ExtrapolateWhenRangeChecksAreOff) {
  const auto set_check_range = entry_named<Form::i_i>("kvrSETCHECKRANGEMODE");
  set_check_range(0);
  const auto surface_tension = entry_named<Form::d_d>("kvrSURFTENT");
  const double supercooled = surface_tension(-10.0);
  EXPECT_EQ(last_error_code(), 0);
  EXPECT_GT(supercooled, surface_tension(0.01));
  EXPECT_EQ(last_error_code(), 0);
  const double hot = entry_named<Form::d_dd>("kvrDCRT")(300.0, 700.0);
  EXPECT_EQ(last_error_code(), 0);
  EXPECT_TRUE(std::isfinite(hot));
  // Below 228 K the g factor of the dielectric constant has no real value.
  EXPECT_TRUE(std::isnan(entry_named<Form::d_dd>("kvrDCRT")(1000.0, -50.0)));
  EXPECT_EQ(last_error_code(), 1);
  EXPECT_EQ(last_error_text(), "the dielectric-constant release gives no finite value at these arguments");
  set_check_range(1);
}

// The ionization constant holds down to the ideal gas (rho = 0), and the
// (p, t) form is the (rho, t) form at the IF97 density.
TEST(ReleaseEntries, IonizationConstantFromPressureUsesTheIf97Density) {
  const auto by_density = entry_named<Form::d_dd>("kvrPKWRT");
  const auto by_pressure = entry_named<Form::d_dd>("kvrPKWPT");
  const auto density = entry_named<Form::d_dd>("kvrDPT");
  for (const auto& [p, t] : {std::pair{1.0, 25.0}, {250.0, 300.0}, {500.0, 450.0}, {10.0, 900.0}}) {
    SCOPED_TRACE("p = " + std::to_string(p) + ", t = " + std::to_string(t));
    EXPECT_DOUBLE_EQ(by_pressure(p, t), by_density(density(p, t), t));
    EXPECT_EQ(last_error_code(), 0);
  }
  const double ideal_gas = by_density(0.0, 500.0);
  EXPECT_EQ(last_error_code(), 0);
  EXPECT_GT(ideal_gas, by_density(1e-3, 500.0));
}

// The refractive-index release's densities start at 0, the vacuum, where
// n is 1 at every temperature and wavelength of its range.
TEST(ReleaseEntries, RefractiveIndexInVacuumIsOne) {
  const auto by_density = entry_named<Form::d_ddd>("kvrRIRTL");
  for (const auto& [t, wavelength] : {std::pair{-12.0, 0.2}, {25.0, 0.589}, {500.0, 1.1}}) {
    SCOPED_TRACE("t = " + std::to_string(t) + ", wavelength = " + std::to_string(wavelength));
    EXPECT_EQ(by_density(0.0, t, wavelength), 1.0);
    EXPECT_EQ(last_error_code(), 0) << last_error_text();
  }
}

}  // namespace
}  // namespace tulkvr6::testing
