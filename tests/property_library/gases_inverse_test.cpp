// The gases' inverse functions at the ends of each gas's range: a value
// computed at an end (or an ulp beyond it, as another evaluation of the
// same polynomial may give it) has that end's temperature, by text and by
// identifier, at 1.01325 bar and at another pressure.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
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

// Every inverse over each gas's whole range: states on a grid of
// temperatures from end to end and of pressures over five decades, mapped
// forward and back, frozen and (for the gases that react) in equilibrium,
// must give their input back to the tolerance.
struct Worst {
  int tried = 0;
  int failed = 0;
  std::string first;
};

void expect_back(Worst& worst, const std::string& what, double got, double expected,
                 double forward_back, double given) {
  ++worst.tried;
  const bool state_back = std::fabs(got - expected) <= 1e-9 * std::fabs(expected);
  const bool value_back =
      std::fabs(forward_back - given) <= 2e-10 * std::fmax(std::fabs(given), 1.0);
  if (last_error_code() == 0 && (state_back || value_back)) return;
  if (worst.failed++ == 0) {
    worst.first = what + ": got " + std::to_string(got) + ", code " +
                  std::to_string(last_error_code()) + " " + last_error_text();
  }
}

void sweep_gas(const char* gas, int points, Worst& worst) {
  const Mixture* mixture = mixture_of_text(gas, 0);
  ASSERT_NE(mixture, nullptr) << gas;
  for (int i = 0; i <= points; ++i) {
    const double T = mixture->t_low + (mixture->t_high - mixture->t_low) * i / points;
    const double t = T - 273.15;
    const std::string at = std::string(gas) + " at t = " + std::to_string(t);
    const double h = h_of(gas, t);
    const double t_h = t_by_text_h(gas, h);
    expect_back(worst, "t(h) " + at, t_h + 273.15, T, h_of(gas, t_h), h);
    const double s = s_of(gas, t);
    const double t_s = t_by_text_s(gas, s);
    expect_back(worst, "t(s) " + at, t_s + 273.15, T, s_of(gas, t_s), s);
    for (const double p : {0.01, 1.01325, 7.0, 100.0, 1000.0}) {
      const std::string at_p = at + ", p = " + std::to_string(p);
      const double s_p = property_by_text_pt<GasProperty::S>(gas, p, t);
      const double t_ps = t_by_text_ps(gas, p, s_p);
      expect_back(worst, "t(p, s) " + at_p, t_ps + 273.15, T,
                  property_by_text_pt<GasProperty::S>(gas, p, t_ps), s_p);
      const double p_ts = p_by_text_ts(gas, t, s_p);
      expect_back(worst, "p(t, s) " + at_p, p_ts, p,
                  property_by_text_pt<GasProperty::S>(gas, p_ts, t), s_p);
    }
  }
}

TEST(GasInverses, EveryInverseOverEachWholeRange) {
  Worst frozen;
  for (const char* gas : kPredefined) sweep_gas(gas, 120, frozen);
  sweep_gas("CH4=0.1; AIR=0.9", 120, frozen);
  std::cout << "[ domain   ] gases frozen: " << frozen.tried << " inverses, " << frozen.failed
            << " failed\n";
  EXPECT_EQ(frozen.failed, 0) << frozen.first;
  settings_entries::set_calc_diss_mode(1);
  Worst reacting;
  for (const char* gas : {"AIR", "H2O", "CO2", "CH4=0.1; AIR=0.9", "H2=0.5;O2=0.5"}) {
    sweep_gas(gas, 24, reacting);
  }
  settings_entries::set_calc_diss_mode(0);
  std::cout << "[ domain   ] gases in equilibrium: " << reacting.tried << " inverses, "
            << reacting.failed << " failed\n";
  EXPECT_EQ(reacting.failed, 0) << reacting.first;
}

}  // namespace
}  // namespace tulkvr6::gases
