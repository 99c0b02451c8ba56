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

// A setting by its name in the toolbox: kvrSET<name> and kvrGET<name>
// (kvrgSET... and kvrgGET... for the gases' setting).
struct RealSetting {
  const char* name;
  const char* prefix;
  double default_value;
  double valid;
  double refused;
};
struct IntegerSetting {
  const char* name;
  const char* prefix;
  int default_value;
  int valid;
  int refused;
};

template <typename Setting>
std::string setter(const Setting& s) {
  return std::string(s.prefix) + "SET" + s.name;
}
template <typename Setting>
std::string getter(const Setting& s) {
  return std::string(s.prefix) + "GET" + s.name;
}

const RealSetting kRealSettings[] = {
    {"TOLERANCE", "kvr", 1e-10, 1e-8, -1.0},
    {"DELTATS", "kvr", 1e-3, 0.5, -0.1},
    {"DELTAPRESSURE", "kvr", 1e-5, 0.01, kInfinity},
    {"INITWATERDENSITY", "kvr", 600.0, 700.0, 0.0},
    {"INITSTEAMDENSITY", "kvr", 200.0, 150.0, kNaN},
};
const IntegerSetting kIntegerSettings[] = {
    {"TOLERANCEMODE", "kvr", 0, 1, 2},
    {"CHECKRANGEMODE", "kvr", 1, 0, -1},
    {"MAXITERATION", "kvr", 100, 20, 0},
    {"CALCDISSMODE", "kvrg", 0, 1, 5},
};

void set_check_range_mode(int mode) { entry_named<Form::i_i>("kvrSETCHECKRANGEMODE")(mode); }

class Settings : public ::testing::Test {
 protected:
  SettingsRestored restored_;
};

// The guard that every test changing a setting relies on finds them all.
TEST_F(Settings, TheGuardHoldsEverySetting) {
  EXPECT_EQ(restored_.size(), std::size(kRealSettings) + std::size(kIntegerSettings));
}

TEST_F(Settings, DefaultsValidationAndRoundTrips) {
  for (const RealSetting& s : kRealSettings) {
    SCOPED_TRACE(s.name);
    const auto get = entry_named<Form::d_v>(getter(s));
    const auto set = entry_named<Form::d_d>(setter(s));
    EXPECT_EQ(get(), s.default_value);
    EXPECT_EQ(set(s.valid), s.valid);
    EXPECT_EQ(last_error_code(), 0);
    EXPECT_EQ(get(), s.valid);
    // Refused: the old value stays and is returned, the code says why.
    EXPECT_EQ(set(s.refused), s.valid);
    EXPECT_EQ(last_error_code(), 3);
    EXPECT_NE(last_error_text().find(s.name), std::string::npos) << last_error_text();
    EXPECT_EQ(get(), s.valid);
    EXPECT_EQ(last_error_code(), 0) << "a getter clears the code";
  }
  for (const IntegerSetting& s : kIntegerSettings) {
    SCOPED_TRACE(s.name);
    const auto get = entry_named<Form::i_v>(getter(s));
    const auto set = entry_named<Form::i_i>(setter(s));
    EXPECT_EQ(get(), s.default_value);
    EXPECT_EQ(set(s.valid), s.valid);
    EXPECT_EQ(last_error_code(), 0);
    EXPECT_EQ(set(s.refused), s.valid);
    EXPECT_EQ(last_error_code(), 3);
    EXPECT_NE(last_error_text().find(s.name), std::string::npos) << last_error_text();
    EXPECT_EQ(get(), s.valid);
  }
}

TEST_F(Settings, RefusalTextNamesTheValueAndWhatStays) {
  entry_named<Form::d_d>("kvrSETTOLERANCE")(-1.0);
  EXPECT_EQ(last_error_text(),
            "TOLERANCE = -1 is refused: it must be a number from 1e-15 to 0.01; 1e-10 stays in "
            "force");
}

TEST(Constants, VersionAndAbsoluteGasConstant) {
  EXPECT_EQ(entry_named<Form::d_v>("kvrGETKVRVERSION")(), 6.5);
  EXPECT_EQ(entry_named<Form::d_v>("kvrGETABSOLUTEGASCONSTANT")(), 8.314462618);
}

TEST(LastError, SetByTheCallerStaysUntilTheNextEntryCall) {
  const auto set_last_error = entry_named<Form::i_i>("kvrSETLASTERROR");
  EXPECT_EQ(set_last_error(5), 5);
  EXPECT_EQ(last_error_code(), 5);
  EXPECT_EQ(last_error_code(), 5) << "reading the code does not clear it";
  EXPECT_NE(last_error_text().find("set by the caller"), std::string::npos);
  call2("kvrHPT", 10.0, 100.0);
  EXPECT_EQ(last_error_code(), 0);
  EXPECT_EQ(last_error_text(), "no error");
  EXPECT_EQ(set_last_error(0), 0);
}

// The export table's call clears a code left from before, whatever the
// family of the entry: a getter, a setter and entries of every kind of
// state that succeed answer code 0.
TEST(LastError, EveryCallThatSucceedsClearsAnEarlierCode) {
  SettingsRestored restored;
  const auto set_last_error = entry_named<Form::i_i>("kvrSETLASTERROR");
  struct Call {
    const char* what;
    double (*run)();
  };
  const Call calls[] = {
      {"getter", [] { return entry_named<Form::d_v>("kvrGETTOLERANCE")(); }},
      {"setter", [] { return entry_named<Form::d_d>("kvrSETTOLERANCE")(1e-10); }},
      {"(p, t)", [] { return call2("kvrHPT", 10.0, 100.0); }},
      {"(p, h)", [] { return call2("kvrTPH", 10.0, 2000.0); }},
      {"(h, s)", [] { return call2("kvrPHS", 2800.0, 6.5); }},
      {"(rho, t)", [] { return call2("kvrH3RT", 500.0, 400.0); }},
      {"line", [] { return call1("kvrPST", 100.0); }},
      {"region found", [] { return static_cast<double>(code2("kvrWATERSTATEAREAHS", 2800.0, 6.5)); }},
  };
  for (const Call& c : calls) {
    ASSERT_EQ(set_last_error(5), 5);
    const double result = c.run();
    EXPECT_TRUE(std::isfinite(result)) << c.what;
    EXPECT_EQ(last_error_code(), 0) << c.what;
  }
  EXPECT_EQ(set_last_error(0), 0);
}

// Range checks name the value and the limit; CHECKRANGEMODE 0 computes the
// same call; a later good call clears the code.
struct RangeCase {
  const char* what;
  const char* function;
  double p_or_t, t;
  const char* text;
};

class RangeChecks : public ::testing::TestWithParam<RangeCase> {
 protected:
  SettingsRestored restored_;
};

TEST_P(RangeChecks, OutOfRangeIsCodeOneAndExtrapolatesWhenChecksAreOff) {
  const RangeCase& c = GetParam();
  EXPECT_TRUE(std::isnan(call2(c.function, c.p_or_t, c.t)));
  EXPECT_EQ(last_error_code(), 1);
  EXPECT_EQ(last_error_text(), c.text);

  set_check_range_mode(0);
  EXPECT_TRUE(std::isfinite(call2(c.function, c.p_or_t, c.t)));
  EXPECT_EQ(last_error_code(), 0) << last_error_text();
  set_check_range_mode(1);

  call2("kvrHPT", 10.0, 100.0);
  EXPECT_EQ(last_error_code(), 0) << "a good call clears the code";
}

INSTANTIATE_TEST_SUITE_P(
    Limits, RangeChecks,
    ::testing::Values(
        RangeCase{"H1PT above 1000 bar", "kvrH1PT", 1200.0, 100.0,
                  "p = 1200 bar is above 1000 bar, the upper limit of region 1"},
        RangeCase{"H1PT above 350 C", "kvrH1PT", 100.0, 400.0,
                  "t = 400 \u00b0C is above 350 \u00b0C, the upper limit of region 1"},
        RangeCase{"H2PT below 0 C", "kvrH2PT", 0.01, -10.0,
                  "t = -10 \u00b0C is below 0 \u00b0C, the lower limit of region 2"},
        RangeCase{"H5PT above 500 bar", "kvrH5PT", 600.0, 1000.0,
                  "p = 600 bar is above 500 bar, the upper limit of region 5"},
        RangeCase{"HMSPT above 100 bar", "kvrHMSPT", 150.0, 400.0,
                  "p = 150 bar is above 100 bar, the upper limit of the metastable-vapour equation"},
        RangeCase{"HPT above every region", "kvrHPT", 1200.0, 300.0,
                  "p = 1200 bar is above 1000 bar, the upper limit of IF97"},
        RangeCase{"HPT hot and dense", "kvrHPT", 600.0, 1000.0,
                  "p = 600 bar is above 500 bar, the upper limit of region 5"},
        RangeCase{"H3RT below region 3", "kvrH3RT", 500.0, 300.0,
                  "t = 300 \u00b0C is below 350 \u00b0C, the lower limit of region 3"}),
    [](const auto& param_info) { return "case" + std::to_string(param_info.index); });

TEST(RangeChecks3, Region3FromPtBelowTheB23LineNamesIt) {
  EXPECT_TRUE(std::isnan(call2("kvrH3PT", 100.0, 400.0)));
  EXPECT_EQ(last_error_code(), 1);
  EXPECT_EQ(last_error_text().rfind("p = 100 bar is below ", 0), 0u) << last_error_text();
  EXPECT_NE(last_error_text().find("region 3 at t = 400 \u00b0C (the B23 line)"), std::string::npos);
}

TEST(InvalidArguments, NotFiniteOrNotPositivePressureAndDensityAndFractionsAreCodeThree) {
  const SettingsRestored restored;
  // HPT takes (p, t), H3RT takes (rho, t).
  struct Case {
    const char* function;
    double first, t;
    const char* text;
  };
  const Case cases[] = {
      {"kvrHPT", kNaN, 100.0, "p = nan is not a finite number"},
      {"kvrHPT", 10.0, kInfinity, "t = inf is not a finite number"},
      {"kvrHPT", -kInfinity, 20.0, "p = -inf is not a finite number"},
      {"kvrHPT", -1.0, 20.0, "p = -1 bar is not positive"},
      {"kvrHPT", 0.0, 20.0, "p = 0 bar is not positive"},
      {"kvrH3RT", 0.0, 400.0, "rho = 0 kg/m^3 is not positive"},
      {"kvrH3RT", -500.0, 400.0, "rho = -500 kg/m^3 is not positive"},
      {"kvrH3RT", kNaN, 400.0, "rho = nan is not a finite number"},
      {"kvrH3RT", kInfinity, 400.0, "rho = inf is not a finite number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_TRUE(std::isnan(call2(c.function, c.first, c.t)));
    EXPECT_EQ(last_error_code(), 3);
    EXPECT_EQ(last_error_text(), c.text);
  }
  set_check_range_mode(0);
  call2("kvrHPT", kNaN, 100.0);
  EXPECT_EQ(last_error_code(), 3) << "CHECKRANGEMODE 0 does not admit NaN";
  set_check_range_mode(1);

  EXPECT_TRUE(std::isnan(call2("kvrHSTX", 100.0, 1.5)));  // x > 1
  EXPECT_EQ(last_error_code(), 3);
  EXPECT_EQ(last_error_text(), "x = 1.5 is outside 0 .. 1, the range of a vapour fraction");
  EXPECT_TRUE(std::isnan(call1("kvrHSST", kNaN)));
  EXPECT_EQ(last_error_code(), 3);
  EXPECT_EQ(code2("kvrWATERSTATEAREA", kNaN, 20.0), -1);
  EXPECT_EQ(last_error_code(), 3);
}

}  // namespace
}  // namespace tulkvr6::testing
