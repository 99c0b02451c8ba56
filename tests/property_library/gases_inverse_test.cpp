// The gases' inverse functions at the ends of each gas's range: a value
// computed at an end (or an ulp beyond it, as another evaluation of the
// same polynomial may give it) has that end's temperature, by text and by
// identifier, at 1.01325 bar and at another pressure.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/last_error.h"
#include "core/settings_entries.h"
#include "gases/gas_entries.h"
#include "gases/gas_specification_cache.h"

namespace tulkvr6::gases {
namespace {

constexpr const char* kPredefined[] = {"N2",  "O2",   "AR",   "CO2", "H2O", "CO",  "H2",
                                       "HE",  "NE",   "SO2",  "NO",  "NO2", "N2O", "CH4",
                                       "C2H6", "C3H8", "NH3", "H2S", "AIR"};

struct Inverse {
  const char* what;
  double (*value)(const char* gas, double t);  // the forward function at the end
  double (*by_text)(const char* gas, double value);
  double (*by_id)(int id, double value);
};

double h_of(const char* gas, double t) { return property_by_text_t<GasProperty::H>(gas, t); }
double s_of(const char* gas, double t) { return property_by_text_t<GasProperty::S>(gas, t); }
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kPressure = 7.0;  // bar
double s_at_p_of(const char* gas, double t) {
  return property_by_text_pt<GasProperty::S>(gas, kPressure, t);
}
double t_by_text_ps_at_p(const char* gas, double s) { return t_by_text_ps(gas, kPressure, s); }
double t_by_id_ps_at_p(int id, double s) { return t_by_id_ps(id, kPressure, s); }

const Inverse kInverses[] = {
    {"t(h)", &h_of, &t_by_text_h, &t_by_id_h},
    {"t(s)", &s_of, &t_by_text_s, &t_by_id_s},
    {"t(p, s)", &s_at_p_of, &t_by_text_ps_at_p, &t_by_id_ps_at_p},
};

TEST(GasInverses, ValuesAtTheEndsOfEachRangeGiveTheEndsBack) {
  for (const char* gas : kPredefined) {
    const Mixture* mixture = mixture_of_text(gas, 0);
    ASSERT_NE(mixture, nullptr) << gas;
    const double ends[] = {mixture->t_low - 273.15, mixture->t_high - 273.15};
    const int id = id_of_name(gas);
    ASSERT_GT(id, 0) << gas;
    for (const Inverse& inverse : kInverses) {
      for (int side = 0; side < 2; ++side) {
        const double t = ends[side];
        const double value = inverse.value(gas, t);
        ASSERT_EQ(last_error_code(), 0) << gas << " at " << t << ": " << last_error_text();
        const double beyond = std::nextafter(value, side == 0 ? -kInfinity : kInfinity);
        for (const double given : {value, beyond}) {
          SCOPED_TRACE(std::string(gas) + " " + inverse.what + " at t = " + std::to_string(t) +
                       (given == value ? "" : ", an ulp beyond"));
          EXPECT_NEAR(inverse.by_text(gas, given), t, 1e-9 * std::fabs(t + 273.15));
          EXPECT_EQ(last_error_code(), 0) << last_error_text();
          EXPECT_NEAR(inverse.by_id(id, given), t, 1e-9 * std::fabs(t + 273.15));
          EXPECT_EQ(last_error_code(), 0) << last_error_text();
        }
      }
    }
  }
}

// Beyond the allowance the value has no temperature in the range.
TEST(GasInverses, ValuesBeyondTheEndsAreOutOfRange) {
  const Mixture* mixture = mixture_of_text("O2", 0);
  ASSERT_NE(mixture, nullptr);
  const double h_low = h_of("O2", mixture->t_low - 273.15);
  EXPECT_TRUE(std::isnan(t_by_text_h("O2", h_low - 1e-6 * std::fabs(h_low))));
  EXPECT_EQ(last_error_code(), 1);
  const double h_high = h_of("O2", mixture->t_high - 273.15);
  EXPECT_TRUE(std::isnan(t_by_text_h("O2", h_high * (1.0 + 1e-6))));
  EXPECT_EQ(last_error_code(), 1);
}

}  // namespace
}  // namespace tulkvr6::gases
