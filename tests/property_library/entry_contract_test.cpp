// The contract every entry keeps, on the states where it once broke: success
// is a finite value with code 0; anything else is NaN (or -1) with a nonzero
// code and a text. Each row is a call that once returned NaN, an infinity, a
// negative volume's enthalpy or -1 with code 0, or a misleading code.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "export_access.h"

namespace tulkvr6::testing {
namespace {

constexpr int kSuccess = 0;

struct Case {
  const char* name;
  std::vector<double> inputs;
  int check_range_mode;
  int code;              // kSuccess: a finite result with code 0
  const char* fragment;  // part of the error text, for a failure
};

// One or two real inputs; the phase-state code is an integer.
double call(const char* name, const std::vector<double>& a) {
  const int ordinal = ordinal_of(name);
  if (std::string(name).starts_with("kvrPHASESTATE")) return code2(ordinal, a[0], a[1]);
  return a.size() == 1 ? call1(ordinal, a[0]) : call2(ordinal, a[0], a[1]);
}

class EntryContract : public ::testing::Test {
 protected:
  SettingsRestored restored_;
};

TEST_F(EntryContract, FiniteWithCodeZeroOrAnErrorWithItsCode) {
  const Case cases[] = {
      // Within the printed limits of IF97 (the region finder once refused
      // what the range check admitted).
      {"kvrHPT", {10.0, 2000.000001}, 1, kSuccess, ""},
      {"kvrHPT", {500.0000004, 1000.0}, 1, kSuccess, ""},
      {"kvrPHASESTATEPT", {10.0, 2000.000001}, 1, kSuccess, ""},
      {"kvrHPT", {10.0, 2000.01}, 1, 1, "upper limit of IF97"},
      // Qualified equations where they give no state or no real speed of sound.
      {"kvrW2PT", {100.0, 100.0}, 1, 1, "no state of region 2 at p = 100 bar, t = 100"},
      {"kvrW1PT", {0.006112, 350.0}, 1, 1, "kvrW1PT(0.006112, 350)"},
      // Region 3's equation at (rho, t) where it gives no state (p at or
      // below 0, in both modes: h and p came back with code 0) or one above
      // its pressures.
      {"kvrW3RT", {1000.0, 350.0}, 1, 1, "no state of region 3 at rho = 1000 kg/m^3, t = 350"},
      {"kvrP3RT", {1100.0, 500.0}, 0, 1, "its equation gives p = -9790.567878 bar"},
      {"kvrH3RT", {1500.0, 590.0}, 0, 1, "no state of region 3 at rho = 1500 kg/m^3"},
      {"kvrH3RT", {800.0, 400.0}, 1, 1, "p = 2087.305942 bar, above 1000 bar, the upper limit"},
      {"kvrH3RT", {800.0, 400.0}, 0, kSuccess, ""},
      {"kvrWMSPT", {2.0, 0.0}, 1, 1, "no state of the metastable-vapour equation"},
      {"kvrKMSPT", {2.0, 0.0}, 1, 1, "no state of the metastable-vapour equation"},
      // Extreme magnitudes.
      {"kvrVPT", {1e-306, 100.0}, 1, 1, "kvrVPT(1e-306, 100)"},
      {"kvrVPT", {1e-310, 100.0}, 1, 1, "has no finite result"},
      {"kvrHPT", {4.9e-324, 1000.0}, 1, 1, "has no finite result"},
      {"kvrP3RT", {1e300, 400.0}, 1, 1, "kvrP3RT(1e+300, 400)"},
      // States that cannot exist, in both modes.
      {"kvrHPT", {10.0, -273.15}, 0, 3, "not above absolute zero"},
      {"kvrHPT", {10.0, -300.0}, 0, 3, "not above absolute zero"},
      {"kvrHPT", {10.0, -300.0}, 1, 3, "not above absolute zero"},
      {"kvrH3RT", {300.0, -274.0}, 0, 3, "not above absolute zero"},
      {"kvrPST", {-280.0}, 0, 3, "not above absolute zero"},
      {"kvrPHASESTATEPT", {10.0, -280.0}, 0, 3, "not above absolute zero"},
      {"kvrT23P", {-5.0}, 0, 3, "not positive"},
      // Extrapolation that reaches no state: a negative specific volume.
      {"kvrHPT", {1e5, 100.0}, 0, 1, "v = -2.195"},
      {"kvrHPT", {1100.0, 100.0}, 0, kSuccess, ""},
      // The same from (p, s), where the iteration once matched s on region
      // 1's equation at such a state: T, cv and a negative conductivity
      // came back with code 0.
      {"kvrTPS", {3225.0, 3356.0}, 0, 1, "no state of region 1 at p = 3225 bar"},
      {"kvrT1PS", {3225.0, 3356.0}, 0, 1, "no state of region 1 at p = 3225 bar"},
      {"kvrTHERMCONDPS", {3225.0, 3356.0}, 0, 1, "its equation gives v = -"},
      // No saturation above the critical point, in either mode.
      {"kvrPST", {500.0}, 0, 1, "upper limit of the saturation line"},
      {"kvrDPDTST", {500.0}, 0, 1, "upper limit of the saturation line"},
      {"kvrHSST", {400.0}, 0, 1, "t = 400 \u00b0C is above 373.946 \u00b0C"},
      {"kvrHSST", {400.0}, 1, 1, "t = 400 \u00b0C is above 373.946 \u00b0C"},
      {"kvrTSP", {300.0}, 0, 1, "upper limit of the saturation line"},
      {"kvrPST", {-10.0}, 0, kSuccess, ""},
      // At the critical point IF97 gives no stable state: cp and w there
      // would be made-up numbers (cp came out as -7.7e11 with code 0).
      {"kvrCPSST", {373.946}, 1, 1, "cp is undefined at p = 220.64 bar"},
      {"kvrWSWT", {373.946}, 0, 1, "w is undefined at p = 220.64 bar"},
      {"kvrCPSST", {373.9459}, 1, kSuccess, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(c.check_range_mode) + " input " +
                 std::to_string(c.inputs[0]));
    entry_named<Form::i_i>("kvrSETCHECKRANGEMODE")(c.check_range_mode);
    const double result = call(c.name, c.inputs);
    if (c.code == kSuccess) {
      EXPECT_TRUE(std::isfinite(result) && result >= 0.0) << result;
      EXPECT_EQ(last_error_code(), 0) << last_error_text();
      continue;
    }
    EXPECT_TRUE(std::isnan(result) || result == -1.0) << result;
    EXPECT_EQ(last_error_code(), c.code) << last_error_text();
    EXPECT_NE(last_error_text().find(c.fragment), std::string::npos) << last_error_text();
  }
}

// A set fails whole: one result that is not finite makes every result NaN.
TEST_F(EntryContract, PropertySetWithOneResultNotFiniteFailsWhole) {
  double results[14];
  double* r = results;
  const double cp = entry_named<Form::d_ddp14>("kvrVUSHCVWDERPT1PT")(
      0.006112, 350.0, r, r + 1, r + 2, r + 3, r + 4, r + 5, r + 6, r + 7, r + 8, r + 9, r + 10,
      r + 11, r + 12, r + 13);
  EXPECT_TRUE(std::isnan(cp));
  for (double value : results) EXPECT_TRUE(std::isnan(value));
  EXPECT_EQ(last_error_code(), 1);
  EXPECT_NE(last_error_text().find("kvrVUSHCVWDERPT1PT(0.006112, 350)"), std::string::npos)
      << last_error_text();
}

// The iteration settings are bounded: below a few units of round-off a
// tolerance means nothing, and an iteration limit above 10000 only makes a
// call wait. At the finest settings accepted, the iterations converge at
// round-off instead of running to MAXITERATION and failing.
class IterationBounds : public ::testing::Test {
 protected:
  void TearDown() override {
    entry_named<Form::d_d>("kvrSETTOLERANCE")(1e-10);
    entry_named<Form::i_i>("kvrSETMAXITERATION")(100);
    entry_named<Form::i_i>("kvrSETTOLERANCEMODE")(0);
    entry_named<Form::i_i>("kvrgSETCALCDISSMODE")(0);
  }
};

TEST_F(IterationBounds, MeaninglessSettingsAreRefused) {
  auto set_tolerance = entry_named<Form::d_d>("kvrSETTOLERANCE");
  auto set_max_iteration = entry_named<Form::i_i>("kvrSETMAXITERATION");
  for (double refused : {1e-16, 1e-300, 4.9e-324, 0.0}) {
    EXPECT_EQ(set_tolerance(refused), 1e-10) << refused;
    EXPECT_EQ(last_error_code(), 3);
  }
  EXPECT_NE(last_error_text().find("from 1e-15 to 0.01"), std::string::npos) << last_error_text();
  EXPECT_EQ(set_tolerance(1e-15), 1e-15);
  for (int refused : {10001, 2147483647, 0}) {
    EXPECT_EQ(set_max_iteration(refused), 100) << refused;
    EXPECT_EQ(last_error_code(), 3);
  }
  EXPECT_NE(last_error_text().find("from 1 to 10000"), std::string::npos) << last_error_text();
  EXPECT_EQ(set_max_iteration(10000), 10000);
}

// A tolerance from which any value matches would make every inverse answer
// its first guess with code 0 (the middle of a gas's range at TOLERANCE 5):
// above 1 % it is refused, and up to it every inverse meets it.
TEST_F(IterationBounds, CoarseTolerancesAreBoundedAndMet) {
  auto set_tolerance = entry_named<Form::d_d>("kvrSETTOLERANCE");
  set_tolerance(1e-10);
  for (double refused : {5.0, 1.0, 0.0100001, std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(set_tolerance(refused), 1e-10) << refused;
    EXPECT_EQ(last_error_code(), 3);
  }
  const auto t_of_s = entry_named<Form::d_sd>("kvrgTGSS");
  const auto s_of_t = entry_named<Form::d_sd>("kvrgSGST");
  const auto t_of_h = entry_named<Form::d_sd>("kvrgTGSH");
  const auto h_of_t = entry_named<Form::d_sd>("kvrgHGST");
  const auto p_of_ts = entry_named<Form::d_sdd>("kvrgPGSTS");
  const auto s_of_pt = entry_named<Form::d_sdd>("kvrgSGSPT");
  const auto set_dissociation = entry_named<Form::i_i>("kvrgSETCALCDISSMODE");
  for (int mode : {0, 1}) {
    entry_named<Form::i_i>("kvrSETTOLERANCEMODE")(mode);
    EXPECT_EQ(set_tolerance(1e-2), 1e-2);
    const auto meets = [&](double got, double wanted) {
      return std::fabs(got - wanted) <= (mode == 1 ? 1e-2 : 1e-2 * std::fabs(wanted));
    };
    for (int dissociation : {0, 1}) {
      set_dissociation(dissociation);
      for (const char* gas : {"N2", "AIR", "CH4=0.1; AIR=0.9", "H2=0.5;O2=0.5"}) {
        for (double t_state : {-50.0, 300.0, 2500.0}) {
          SCOPED_TRACE(std::string(gas) + " at t = " + std::to_string(t_state) +
                       ", TOLERANCEMODE " + std::to_string(mode) + ", CALCDISSMODE " +
                       std::to_string(dissociation));
          const double s = s_of_t(gas, t_state), h = h_of_t(gas, t_state);
          const double s_at_p = s_of_pt(gas, 7.0, t_state);
          ASSERT_EQ(last_error_code(), 0) << last_error_text();
          EXPECT_TRUE(meets(s_of_t(gas, t_of_s(gas, s)), s));
          EXPECT_EQ(last_error_code(), 0) << last_error_text();
          EXPECT_TRUE(meets(h_of_t(gas, t_of_h(gas, h)), h));
          EXPECT_EQ(last_error_code(), 0) << last_error_text();
          EXPECT_TRUE(meets(s_of_pt(gas, p_of_ts(gas, t_state, s_at_p), t_state), s_at_p));
          EXPECT_EQ(last_error_code(), 0) << last_error_text();
        }
      }
    }
    set_dissociation(0);
    const auto t_of_ph = entry_named<Form::d_dd>("kvrTPH");
    const auto h_of_pt = entry_named<Form::d_dd>("kvrHPT");
    for (const auto& [p, h] : {std::pair{1.0, 100.0}, {100.0, 3000.0}, {250.0, 2000.0}}) {
      SCOPED_TRACE("water at p = " + std::to_string(p) + ", h = " + std::to_string(h));
      const double t = t_of_ph(p, h);
      ASSERT_EQ(last_error_code(), 0) << last_error_text();
      EXPECT_TRUE(meets(h_of_pt(p, t), h));
    }
  }
  set_tolerance(1e-10);
}

TEST_F(IterationBounds, FinestSettingsConvergeAtRoundOff) {
  entry_named<Form::d_d>("kvrSETTOLERANCE")(1e-15);
  entry_named<Form::i_i>("kvrSETMAXITERATION")(10000);
  for (int mode : {0, 1}) {
    entry_named<Form::i_i>("kvrSETTOLERANCEMODE")(mode);
    const struct {
      const char* name;
      std::vector<double> inputs;
    } calls[] = {{"kvrR3PT", {250.0, 380.0}},  {"kvrR3PT", {1000.0, 590.0}},
                 {"kvrR3PT", {220.7, 373.95}}, {"kvrHSST", {373.9}},
                 {"kvrHSWT", {360.0}},         {"kvrTPH", {220.0, 2100.0}},
                 {"kvrTPS", {300.0, 5.0}}};
    for (const auto& c : calls) {
      SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(mode));
      const double result = call(c.name, c.inputs);
      EXPECT_TRUE(std::isfinite(result)) << result;
      EXPECT_EQ(last_error_code(), 0) << last_error_text();
    }
  }
}

// A property set at the critical point fails whole: cp came out as -7.7e11
// with code 0 and the derivatives with it.
TEST_F(EntryContract, APropertySetWithoutAStableStateFailsWhole) {
  double out[14];
  for (double& value : out) value = 0.0;
  const double cp = entry_named<Form::d_dp14>("kvrVUSHCVWDERPTSST")(
      373.946, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6], &out[7], &out[8],
      &out[9], &out[10], &out[11], &out[12], &out[13]);
  EXPECT_TRUE(std::isnan(cp));
  EXPECT_EQ(last_error_code(), 1);
  EXPECT_NE(last_error_text().find("the property set is undefined"), std::string::npos)
      << last_error_text();
  for (double value : out) EXPECT_TRUE(std::isnan(value));
}

}  // namespace
}  // namespace tulkvr6::testing
