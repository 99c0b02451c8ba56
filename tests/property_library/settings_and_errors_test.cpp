// Settings, version, the last-error state and the range checks, through the
// export table.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "export_access.h"

namespace tulkvr6::testing {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct RealSetting {
  const char* name;
  int setter;
  int getter;
  double default_value;
  double valid;
  double refused;
};
struct IntegerSetting {
  const char* name;
  int setter;
  int getter;
  int default_value;
  int valid;
  int refused;
};

const RealSetting kRealSettings[] = {
    {"TOLERANCE", 229, 230, 1e-10, 1e-8, -1.0},
    {"DELTATS", 240, 241, 1e-3, 0.5, -0.1},
    {"DELTAPRESSURE", 244, 245, 1e-5, 0.01, kInfinity},
    {"INITWATERDENSITY", 246, 247, 600.0, 700.0, 0.0},
    {"INITSTEAMDENSITY", 248, 249, 200.0, 150.0, kNaN},
};
const IntegerSetting kIntegerSettings[] = {
    {"TOLERANCEMODE", 231, 232, 0, 1, 2},
    {"CHECKRANGEMODE", 233, 234, 1, 0, -1},
    {"MAXITERATION", 242, 243, 100, 20, 0},
    {"CALCDISSMODE", 306, 307, 0, 1, 5},
};

class Settings : public ::testing::Test {
 protected:
  // The settings live for the whole process: put every default back.
  void TearDown() override {
    for (const RealSetting& s : kRealSettings) entry_at<Form::d_d>(s.setter)(s.default_value);
    for (const IntegerSetting& s : kIntegerSettings) entry_at<Form::i_i>(s.setter)(s.default_value);
  }
};

TEST_F(Settings, DefaultsValidationAndRoundTrips) {
  for (const RealSetting& s : kRealSettings) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(entry_at<Form::d_v>(s.getter)(), s.default_value);
    EXPECT_EQ(entry_at<Form::d_d>(s.setter)(s.valid), s.valid);
    EXPECT_EQ(last_error_code(), 0);
    EXPECT_EQ(entry_at<Form::d_v>(s.getter)(), s.valid);
    // Refused: the old value stays and is returned, the code says why.
    EXPECT_EQ(entry_at<Form::d_d>(s.setter)(s.refused), s.valid);
    EXPECT_EQ(last_error_code(), 3);
    EXPECT_NE(last_error_text().find(s.name), std::string::npos) << last_error_text();
    EXPECT_EQ(entry_at<Form::d_v>(s.getter)(), s.valid);
    EXPECT_EQ(last_error_code(), 0) << "a getter clears the code";
  }
  for (const IntegerSetting& s : kIntegerSettings) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(entry_at<Form::i_v>(s.getter)(), s.default_value);
    EXPECT_EQ(entry_at<Form::i_i>(s.setter)(s.valid), s.valid);
    EXPECT_EQ(last_error_code(), 0);
    EXPECT_EQ(entry_at<Form::i_i>(s.setter)(s.refused), s.valid);
    EXPECT_EQ(last_error_code(), 3);
    EXPECT_NE(last_error_text().find(s.name), std::string::npos) << last_error_text();
    EXPECT_EQ(entry_at<Form::i_v>(s.getter)(), s.valid);
  }
}

TEST_F(Settings, RefusalTextNamesTheValueAndWhatStays) {
  entry_at<Form::d_d>(229)(-1.0);
  EXPECT_EQ(last_error_text(),
            "TOLERANCE = -1 is refused: it must be a finite number of at least 1e-15; 1e-10 stays in "
            "force");
}

TEST(Constants, VersionAndAbsoluteGasConstant) {
  EXPECT_EQ(entry_at<Form::d_v>(250)(), 6.5);
  EXPECT_EQ(entry_at<Form::d_v>(303)(), 8.314462618);
}

TEST(LastError, SetByTheCallerStaysUntilTheNextEntryCall) {
  EXPECT_EQ(entry_at<Form::i_i>(235)(5), 5);
  EXPECT_EQ(last_error_code(), 5);
  EXPECT_EQ(last_error_code(), 5) << "reading the code does not clear it";
  EXPECT_NE(last_error_text().find("set by the caller"), std::string::npos);
  call2(6, 10.0, 100.0);
  EXPECT_EQ(last_error_code(), 0);
  EXPECT_EQ(last_error_text(), "no error");
  EXPECT_EQ(entry_at<Form::i_i>(235)(0), 0);
}

// Range checks name the value and the limit; CHECKRANGEMODE 0 computes the
// same call; a later good call clears the code.
struct RangeCase {
  const char* what;
  int ordinal;
  double p_or_t, t;
  const char* text;
};

class RangeChecks : public ::testing::TestWithParam<RangeCase> {
 protected:
  void TearDown() override { entry_at<Form::i_i>(233)(1); }
};

TEST_P(RangeChecks, OutOfRangeIsCodeOneAndExtrapolatesWhenChecksAreOff) {
  const RangeCase& c = GetParam();
  EXPECT_TRUE(std::isnan(call2(c.ordinal, c.p_or_t, c.t)));
  EXPECT_EQ(last_error_code(), 1);
  EXPECT_EQ(last_error_text(), c.text);

  entry_at<Form::i_i>(233)(0);
  EXPECT_TRUE(std::isfinite(call2(c.ordinal, c.p_or_t, c.t)));
  EXPECT_EQ(last_error_code(), 0) << last_error_text();
  entry_at<Form::i_i>(233)(1);

  call2(6, 10.0, 100.0);
  EXPECT_EQ(last_error_code(), 0) << "a good call clears the code";
}

INSTANTIATE_TEST_SUITE_P(
    Limits, RangeChecks,
    ::testing::Values(
        RangeCase{"H1PT above 1000 bar", 107, 1200.0, 100.0,
                  "p = 1200 bar is above 1000 bar, the upper limit of region 1"},
        RangeCase{"H1PT above 350 C", 107, 100.0, 400.0,
                  "t = 400 \u00b0C is above 350 \u00b0C, the upper limit of region 1"},
        RangeCase{"H2PT below 0 C", 116, 0.01, -10.0,
                  "t = -10 \u00b0C is below 0 \u00b0C, the lower limit of region 2"},
        RangeCase{"H5PT above 500 bar", 145, 600.0, 1000.0,
                  "p = 600 bar is above 500 bar, the upper limit of region 5"},
        RangeCase{"HMSPT above 100 bar", 88, 150.0, 400.0,
                  "p = 150 bar is above 100 bar, the upper limit of the metastable-vapour equation"},
        RangeCase{"HPT above every region", 6, 1200.0, 300.0,
                  "p = 1200 bar is above 1000 bar, the upper limit of IF97"},
        RangeCase{"HPT hot and dense", 6, 600.0, 1000.0,
                  "p = 600 bar is above 500 bar, the upper limit of region 5"},
        RangeCase{"H3RT below region 3", 127, 500.0, 300.0,
                  "t = 300 \u00b0C is below 350 \u00b0C, the lower limit of region 3"}),
    [](const auto& param_info) { return "case" + std::to_string(param_info.index); });

TEST(RangeChecks3, Region3FromPtBelowTheB23LineNamesIt) {
  EXPECT_TRUE(std::isnan(call2(135, 100.0, 400.0)));
  EXPECT_EQ(last_error_code(), 1);
  EXPECT_EQ(last_error_text().rfind("p = 100 bar is below ", 0), 0u) << last_error_text();
  EXPECT_NE(last_error_text().find("region 3 at t = 400 \u00b0C (the B23 line)"), std::string::npos);
}

TEST(InvalidArguments, NotFiniteOrNotPositivePressureAndDensityAndFractionsAreCodeThree) {
  // HPT (6) takes (p, t), H3RT (127) takes (rho, t).
  struct Case {
    int ordinal;
    double first, t;
    const char* text;
  };
  const Case cases[] = {
      {6, kNaN, 100.0, "p = nan is not a finite number"},
      {6, 10.0, kInfinity, "t = inf is not a finite number"},
      {6, -kInfinity, 20.0, "p = -inf is not a finite number"},
      {6, -1.0, 20.0, "p = -1 bar is not positive"},
      {6, 0.0, 20.0, "p = 0 bar is not positive"},
      {127, 0.0, 400.0, "rho = 0 kg/m^3 is not positive"},
      {127, -500.0, 400.0, "rho = -500 kg/m^3 is not positive"},
      {127, kNaN, 400.0, "rho = nan is not a finite number"},
      {127, kInfinity, 400.0, "rho = inf is not a finite number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_TRUE(std::isnan(call2(c.ordinal, c.first, c.t)));
    EXPECT_EQ(last_error_code(), 3);
    EXPECT_EQ(last_error_text(), c.text);
  }
  entry_at<Form::i_i>(233)(0);
  call2(6, kNaN, 100.0);
  EXPECT_EQ(last_error_code(), 3) << "CHECKRANGEMODE 0 does not admit NaN";
  entry_at<Form::i_i>(233)(1);

  EXPECT_TRUE(std::isnan(call2(206, 100.0, 1.5)));  // HSTX, x > 1
  EXPECT_EQ(last_error_code(), 3);
  EXPECT_EQ(last_error_text(), "x = 1.5 is outside 0 .. 1, the range of a vapour fraction");
  EXPECT_TRUE(std::isnan(call1(178, kNaN)));  // HSST
  EXPECT_EQ(last_error_code(), 3);
  EXPECT_EQ(code2(100, kNaN, 20.0), -1);  // WATERSTATEAREA
  EXPECT_EQ(last_error_code(), 3);
}

}  // namespace
}  // namespace tulkvr6::testing
