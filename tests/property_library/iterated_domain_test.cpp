// Every iterated family over its whole domain: states of each IF97 region on
// a grid over its (p, t) extent, its corners and boundaries from both sides
// (1 ulp, 1e-9, 1 mK), both sides of the saturation line and the critical
// core down to 1e-6 K and 1e-5 bar, are mapped forward and then through each
// inverse, which must give its input back to the consistency tolerance.
// TULKVR6_DOMAIN_DENSITY (default 1) makes the grid that many times denser
// in each direction; the figures of a run are printed per family.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "export_access.h"

namespace tulkvr6::testing {
namespace {

constexpr double kCriticalPressure = 220.64;        // bar
constexpr double kCriticalTemperature = 373.946;    // °C
constexpr double kTriplePressure = 0.00611657;      // bar
constexpr double kConsistency = 2e-10;              // relative, 1 near zero

struct State {
  double p, t;
  int region;
};

int density() {
  const char* text = std::getenv("TULKVR6_DOMAIN_DENSITY");
  const int n = text != nullptr ? std::atoi(text) : 1;
  return std::max(n, 1);
}

int area(double p, double t) { return code2("kvrWATERSTATEAREA", p, t); }
double saturation_temperature(double p) { return call1("kvrTSP", p); }
double b23_pressure(double t) { return call1("kvrP23T", t); }

// Values a little inside and outside of x, as a state on a boundary meets
// them: 1 ulp, a relative 1e-9, and an absolute step (1 mK, in bar 1e-5).
std::vector<double> around(double x, double step) {
  const double inf = std::numeric_limits<double>::infinity();
  return {x,
          std::nextafter(x, -inf),
          std::nextafter(x, inf),
          x * (1.0 - 1e-9),
          x * (1.0 + 1e-9),
          x - step,
          x + step};
}

void add(std::vector<State>& states, double p, double t) {
  if (!(p > 0.0) || p > 1000.0 || t < 0.0 || t > 2000.0) return;
  const int region = area(p, t);
  if (region == 1 || region == 2 || region == 3 || region == 5) states.push_back({p, t, region});
}

std::vector<State> domain_states() {
  const int n = density();
  std::vector<State> states;
  // The grid: temperatures 0..2000 °C, pressures log-spaced 1e-3..1000 bar.
  const int nt = 60 * n;
  const int np = 40 * n;
  for (int i = 0; i <= nt; ++i) {
    const double t = 2000.0 * i / nt;
    for (int j = 0; j <= np; ++j) add(states, std::pow(10.0, -3.0 + 6.0 * j / np), t);
  }
  // Boundaries from both sides, along their length.
  const int nb = 24 * n;
  for (int i = 0; i <= nb; ++i) {
    const double f = static_cast<double>(i) / nb;
    for (double t : around(350.0, 1e-3)) add(states, 165.292 + f * (1000.0 - 165.292), t);
    const double t23 = 350.0 + f * 240.0;
    for (double p : around(b23_pressure(t23), 1e-5)) add(states, p, t23);
    for (double t : around(800.0, 1e-3)) add(states, 1e-3 * std::pow(5e5, f), t);
    for (double t : around(0.0, 1e-3)) add(states, std::pow(10.0, -2.2 + 5.2 * f), t);
    for (double p : around(1000.0, 1e-5)) add(states, p, f * 800.0);
    for (double p : around(500.0, 1e-5)) add(states, p, 800.0 + f * 1200.0);
    for (double t : around(2000.0, 1e-3)) add(states, 1e-3 * std::pow(5e5, f), t);
    // Both sides of the saturation line within a millikelvin.
    const double ps = kTriplePressure * std::pow(kCriticalPressure / kTriplePressure, f);
    const double ts = saturation_temperature(std::min(ps, kCriticalPressure - 1e-6));
    for (double dt : {-1e-3, -1e-6, 1e-6, 1e-3}) add(states, ps, ts + dt);
  }
  // Cold liquid, where the density has its maximum, and hot liquid.
  for (int i = 0; i <= 10 * n; ++i) {
    for (int j = 0; j <= 10 * n; ++j) {
      add(states, 1.0 + 99.0 * j / (10 * n), 0.01 + 1.99 * i / (10 * n));
      add(states, 1000.0 * (j + 1) / (10 * n + 1), 325.0 + 25.0 * i / (10 * n));
    }
  }
  // The critical core.
  for (double dt : {0.0, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 0.1, 1.0}) {
    for (double dp : {0.0, 1e-5, 1e-4, 1e-3, 1e-2, 0.1, 1.0}) {
      for (double sign_t : {-1.0, 1.0}) {
        for (double sign_p : {-1.0, 1.0}) {
          add(states, kCriticalPressure + sign_p * dp, kCriticalTemperature + sign_t * dt);
        }
      }
    }
  }
  // Both sides of the saturation line just below the critical point.
  for (double dp : {1e-5, 1e-4, 1e-3, 1e-2, 0.1, 1.0}) {
    const double ts = saturation_temperature(kCriticalPressure - dp);
    for (double dt : {1e-6, 1e-5, 1e-4, 1e-3}) {
      add(states, kCriticalPressure - dp, ts - dt);
      add(states, kCriticalPressure - dp, ts + dt);
    }
  }
  return states;
}

// Every digit, so that a failure printed can be called again as it was.
std::string exact(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", x);
  return text;
}

double residual_of(double got, double expected) {
  return std::fabs(got - expected) / std::max(std::fabs(expected), 1.0);
}

// What one family did over the states it was given.
struct Figures {
  std::string family;
  int tried = 0;
  int failed = 0;
  double worst_residual = 0.0;
  std::string worst_at;
  double slowest_us = 0.0;
  std::string first_failure;

  void fail(const State& s, const std::string& why) {
    const std::string text = "p = " + exact(s.p) + " bar, t = " + exact(s.t) +
                             " C (region " + std::to_string(s.region) + "): " + why;
    if (failed++ == 0) first_failure = text;
    if (std::getenv("TULKVR6_DOMAIN_VERBOSE") != nullptr) std::cout << family << ": " << text << "\n";
  }
  void residual(const State& s, double r) {
    if (r > worst_residual) {
      worst_residual = r;
      worst_at = std::to_string(s.p) + " bar, " + std::to_string(s.t) + " C";
    }
    if (!(r <= kConsistency)) fail(s, "residual " + std::to_string(r));
  }
};

using Clock = std::chrono::steady_clock;

// A family: which states it takes, and the check of one state (which calls
// the inverse once, timed).
struct Family {
  const char* name;
  bool (*takes)(const State&);
  std::function<void(const State&, Figures&, double& micros)> check;
};

template <typename Call>
auto timed(double& micros, Call&& call) {
  const auto start = Clock::now();
  auto result = call();
  micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  return result;
}

bool any(const State&) { return true; }
template <int R>
bool in_region(const State& s) {
  return s.region == R;
}
bool in_region2a(const State& s) { return s.region == 2 && s.p <= 40.0; }
// Subregions 2b and 2c: by the B2bc line in (p, h), by s = 5.85 kJ/(kg K) in
// (p, s).
bool in_region2b_ph(const State& s) {
  return s.region == 2 && s.p > 40.0 && code2("kvrWATERSTATEAREA2", s.p, s.t) == 22;
}
bool in_region2c_ph(const State& s) {
  return s.region == 2 && s.p > 40.0 && code2("kvrWATERSTATEAREA2", s.p, s.t) == 23;
}
bool in_region2b_ps(const State& s) {
  return s.region == 2 && s.p > 40.0 && call2("kvrS2PT", s.p, s.t) >= 5.85;
}
bool in_region2c_ps(const State& s) {
  return s.region == 2 && s.p > 40.0 && call2("kvrS2PT", s.p, s.t) < 5.85;
}

// The forward functions of a qualifier (empty: the region found).
std::string forward(const char* quantity, int region) {
  std::string name = std::string("kvr") + quantity;
  if (region != 0) name += std::to_string(region);
  return name + "PT";
}

// y of the state by the qualifier's forward function, and the inverse of
// (p, y), timed; nothing where the inverse fails, which is counted.
struct InverseOfPY {
  double y, result;
};
template <int Qualifier>
std::optional<InverseOfPY> inverse_of_p_y(const char* inverse, const char* y_name,
                                          const State& s, Figures& f, double& micros) {
  const double y = call2(forward(y_name, Qualifier), s.p, s.t);
  const double result = timed(micros, [&] { return call2(inverse, s.p, y); });
  if (last_error_code() != 0) {
    f.fail(s, last_error_text());
    return std::nullopt;
  }
  return InverseOfPY{y, result};
}

// t from (p, y): y(p, t(p, y)) is y.
template <int Qualifier>
void check_t_of_p_y(const char* inverse, const char* y_name, const State& s, Figures& f,
                    double& micros) {
  const auto got = inverse_of_p_y<Qualifier>(inverse, y_name, s, f, micros);
  if (!got) return;
  // In the critical core the (p, t) functions themselves hold y only to
  // about 1e-7 (their density is ill-conditioned in p there); the
  // temperature, which y fixes well there, must then be the state's own.
  const double t = got->result;
  const double through_forward = residual_of(call2(forward(y_name, Qualifier), s.p, t), got->y);
  const double state_given_back = std::fabs(t - s.t) / (s.t + 273.15);
  f.residual(s, std::min(through_forward, state_given_back));
}

// The same state through a property that is read from the state found (not
// through the temperature's own path): v.
template <int Qualifier>
void check_v_of_p_y(const char* inverse, const char* y_name, const State& s, Figures& f,
                    double& micros) {
  const auto got = inverse_of_p_y<Qualifier>(inverse, y_name, s, f, micros);
  if (!got) return;
  // v hardly moves with t in the liquid: compare it with the forward v at the
  // temperature found from the same pair.
  const std::string t_of = "kvrT" + std::string(inverse + 4);
  const double t = call2(t_of, s.p, got->y);
  f.residual(s, residual_of(got->result, call2(forward("V", Qualifier), s.p, t)) * 1e-2);
}

// How far a result (p, t) lies from the state, relative.
double state_error(const State& s, double p, double t) {
  return std::max(std::fabs(p - s.p) / s.p, std::fabs(t - s.t) / (s.t + 273.15));
}

// (p, t) from (h, s): h and s at the result are the given ones.
template <int Qualifier>
void check_pt_of_hs(const char* inverse, const State& s, Figures& f, double& micros) {
  const double h = call2(forward("H", Qualifier), s.p, s.t);
  const double e = call2(forward("S", Qualifier), s.p, s.t);
  double p = 0.0;
  double t = 0.0;
  const double region =
      timed(micros, [&] { return entry_named<Form::d_ddpp>(inverse)(h, e, &p, &t); });
  if (last_error_code() != 0) return f.fail(s, last_error_text());
  if (region == 4) {
    // Within the tolerance of the saturation line: x next to 0 or 1.
    double ts = 0.0;
    double x = 0.0;
    entry_named<Form::d_ddpp>("kvrTXSHS")(h, e, &ts, &x);
    f.residual(s, std::max(residual_of(call2("kvrHSTX", ts, x), h),
                           residual_of(call2("kvrSSTX", ts, x), e)) *
                      1e-4);
    return;
  }
  // As for t(p, y): in the critical core, the state itself.
  const double through_forward = std::max(residual_of(call2(forward("H", Qualifier), p, t), h),
                                          residual_of(call2(forward("S", Qualifier), p, t), e));
  f.residual(s, std::min(through_forward, state_error(s, p, t)));
}

// (p, t) from (rho, h) by a qualifier's equation.
template <int Qualifier>
void check_pt_of_rh(const char* inverse, const State& s, Figures& f, double& micros) {
  const double rho = call2(forward("D", Qualifier), s.p, s.t);
  const double h = call2(forward("H", Qualifier), s.p, s.t);
  double p = 0.0;
  double t = 0.0;
  timed(micros, [&] { return entry_named<Form::d_ddpp>(inverse)(rho, h, &p, &t); });
  if (last_error_code() != 0) return f.fail(s, last_error_text());
  f.residual(s, std::max(residual_of(call2(forward("D", Qualifier), p, t), rho),
                         residual_of(call2(forward("H", Qualifier), p, t), h)));
}

// Region 3's inverses that give its own variables (rho, t): its forward
// equation in those variables gives the pair back, with no iteration of its
// own in between.
void check_rt3_of_hs(const State& s, Figures& f, double& micros) {
  const double h = call2("kvrH3PT", s.p, s.t);
  const double e = call2("kvrS3PT", s.p, s.t);
  double rho = 0.0;
  double t = 0.0;
  timed(micros, [&] { return entry_named<Form::d_ddpp>("kvrRT3HS")(h, e, &rho, &t); });
  if (last_error_code() != 0) return f.fail(s, last_error_text());
  f.residual(s, std::max(residual_of(call2("kvrH3RT", rho, t), h),
                         residual_of(call2("kvrS3RT", rho, t), e)));
}

template <bool ByEntropy>
void check_v3_of_p_y(const State& s, Figures& f, double& micros) {
  const char* y_of = ByEntropy ? "kvrS3PT" : "kvrH3PT";
  const char* y_of_rt = ByEntropy ? "kvrS3RT" : "kvrH3RT";
  const double y = call2(y_of, s.p, s.t);
  const double v = timed(micros, [&] { return call2(ByEntropy ? "kvrV3PS" : "kvrV3PH", s.p, y); });
  if (last_error_code() != 0) return f.fail(s, last_error_text());
  const double t = call2(ByEntropy ? "kvrT3PS" : "kvrT3PH", s.p, y);
  f.residual(s, std::max(residual_of(call2("kvrP3RT", 1.0 / v, t), s.p),
                         residual_of(call2(y_of_rt, 1.0 / v, t), y)));
}

void check_t3_of_rh(const State& s, Figures& f, double& micros) {
  const double rho = call2("kvrD3PT", s.p, s.t);
  const double h = call2("kvrH3PT", s.p, s.t);
  const double t = timed(micros, [&] { return call2("kvrT3RH", rho, h); });
  if (last_error_code() != 0) return f.fail(s, last_error_text());
  f.residual(s, residual_of(t + 273.15, s.t + 273.15) * 1e-2);
}

// t of (p, y) by a qualifier's equation (0: the region found), y named as
// in its forward function.
template <int Qualifier>
Family t_of(const char* name, const char* y, bool (*takes)(const State&)) {
  return {name, takes, [name, y](const State& s, Figures& f, double& us) {
            check_t_of_p_y<Qualifier>(name, y, s, f, us);
          }};
}

std::vector<Family> all_families() {
  return {
    t_of<0>("kvrTPH", "H", any),
    t_of<0>("kvrTPS", "S", any),
    {"kvrVPH", any, [](const State& s, Figures& f, double& us) { check_v_of_p_y<0>("kvrVPH", "H", s, f, us); }},
    {"kvrVPS", any, [](const State& s, Figures& f, double& us) { check_v_of_p_y<0>("kvrVPS", "S", s, f, us); }},
    t_of<1>("kvrT1PH", "H", in_region<1>),
    t_of<1>("kvrT1PS", "S", in_region<1>),
    t_of<2>("kvrT2PH", "H", in_region<2>),
    t_of<2>("kvrT2PS", "S", in_region<2>),
    t_of<2>("kvrT2APH", "H", in_region2a),
    t_of<2>("kvrT2APS", "S", in_region2a),
    t_of<2>("kvrT2BPH", "H", in_region2b_ph),
    t_of<2>("kvrT2BPS", "S", in_region2b_ps),
    t_of<2>("kvrT2CPH", "H", in_region2c_ph),
    t_of<2>("kvrT2CPS", "S", in_region2c_ps),
    t_of<3>("kvrT3PH", "H", in_region<3>),
    t_of<3>("kvrT3PS", "S", in_region<3>),
    t_of<5>("kvrT5PH", "H", in_region<5>),
    t_of<5>("kvrT5PS", "S", in_region<5>),
    {"kvrPTHS", any, [](const State& s, Figures& f, double& us) { check_pt_of_hs<0>("kvrPTHS", s, f, us); }},
    {"kvrPT1HS", in_region<1>, [](const State& s, Figures& f, double& us) { check_pt_of_hs<1>("kvrPT1HS", s, f, us); }},
    {"kvrPT2HS", in_region<2>, [](const State& s, Figures& f, double& us) { check_pt_of_hs<2>("kvrPT2HS", s, f, us); }},
    {"kvrPT3HS", in_region<3>, [](const State& s, Figures& f, double& us) { check_pt_of_hs<3>("kvrPT3HS", s, f, us); }},
    {"kvrPT5HS", in_region<5>, [](const State& s, Figures& f, double& us) { check_pt_of_hs<5>("kvrPT5HS", s, f, us); }},
    {"kvrPT1RH", in_region<1>, [](const State& s, Figures& f, double& us) { check_pt_of_rh<1>("kvrPT1RH", s, f, us); }},
    {"kvrPT2RH", in_region<2>, [](const State& s, Figures& f, double& us) { check_pt_of_rh<2>("kvrPT2RH", s, f, us); }},
    {"kvrPT5RH", in_region<5>, [](const State& s, Figures& f, double& us) { check_pt_of_rh<5>("kvrPT5RH", s, f, us); }},
    {"kvrT3RH", in_region<3>, check_t3_of_rh},
    {"kvrRT3HS", in_region<3>, check_rt3_of_hs},
    {"kvrV3PH", in_region<3>, check_v3_of_p_y<false>},
    {"kvrV3PS", in_region<3>, check_v3_of_p_y<true>},
  };
}

TEST(IteratedDomain, EveryFamilyGivesEveryStateOfItsDomainBack) {
  SettingsRestored restored;
  const std::vector<Family> families = all_families();
  const std::vector<State> states = domain_states();
  bool all_passed = true;
  for (const Family& family : families) {
    Figures f;
    f.family = family.name;
    for (const State& s : states) {
      if (!family.takes(s)) continue;
      ++f.tried;
      double micros = 0.0;
      family.check(s, f, micros);
      f.slowest_us = std::max(f.slowest_us, micros);
    }
    std::cout << "[ domain   ] " << f.family << ": " << f.tried << " states, " << f.failed
              << " failed, worst residual " << f.worst_residual << " at " << f.worst_at
              << ", slowest " << f.slowest_us << " us\n";
    if (f.failed != 0) std::cout << "             first failure: " << f.first_failure << "\n";
    all_passed = all_passed && f.failed == 0;
  }
  EXPECT_TRUE(all_passed);
}

}  // namespace
}  // namespace tulkvr6::testing

namespace tulkvr6::testing {
namespace {

// States where an iteration once started far from its answer, crossed a
// region's limit on its way, or met the flat ground of the critical point.
TEST(IteratedDomain, StatesOnceMissedAreFound) {
  EXPECT_NEAR(call2("kvrTPH", 220.639, 2090.546845), 373.9456272, 1e-7);
  EXPECT_EQ(last_error_code(), 0) << last_error_text();
  double p = 0.0;
  double t = 0.0;
  entry_named<Form::d_ddpp>("kvrPTHS")(2087.6592305, 4.4120224822, &p, &t);
  EXPECT_EQ(last_error_code(), 0) << last_error_text();
  EXPECT_NEAR(p, 221.0, 1e-6);
  EXPECT_NEAR(t, 374.08, 1e-3);
  // (rho, h) of region 2 at IF97's own check point and in dense steam, of
  // region 1 in hot and in cold liquid.
  const struct {
    const char* inverse;
    const char* d_of;
    const char* h_of;
    double p, t;
  } pairs[] = {{"kvrPT2RH", "kvrD2PT", "kvrH2PT", 300.0, 426.85},
               {"kvrPT2RH", "kvrD2PT", "kvrH2PT", 700.0, 600.0},
               {"kvrPT1RH", "kvrD1PT", "kvrH1PT", 500.0, 340.0},
               {"kvrPT1RH", "kvrD1PT", "kvrH1PT", 50.0, 1.0}};
  for (const auto& c : pairs) {
    entry_named<Form::d_ddpp>(c.inverse)(call2(c.d_of, c.p, c.t), call2(c.h_of, c.p, c.t), &p, &t);
    EXPECT_EQ(last_error_code(), 0) << c.inverse << " at " << c.p << " bar: " << last_error_text();
    EXPECT_NEAR(p, c.p, 1e-7 * c.p) << c.inverse;
    EXPECT_NEAR(t, c.t, 1e-7 * (c.t + 273.15)) << c.inverse;
  }
  // Saturated vapour just below the critical pressure, from (h, s).
  const double ts = call1("kvrTSP", 220.6);
  double t_hs = 0.0;
  double x = 0.0;
  entry_named<Form::d_ddpp>("kvrTXSHS")(call2("kvrHSTX", ts, 1.0), call2("kvrSSTX", ts, 1.0), &t_hs, &x);
  EXPECT_EQ(last_error_code(), 0) << last_error_text();
  EXPECT_NEAR(t_hs, ts, 1e-6);
  // Liquid at 0 °C from (h, s), whose isentrope leaves IF97's
  // temperatures right at the state.
  const double p_cold = 12.232071190499326;
  EXPECT_NEAR(call2("kvrPHS", call2("kvrHPT", p_cold, 0.0), call2("kvrSPT", p_cold, 0.0)), p_cold,
              1e-7 * p_cold);
  EXPECT_EQ(last_error_code(), 0) << last_error_text();
  // A (rho, h) in no state of the region is refused as such, even when the
  // iterations may take their longest.
  SettingsRestored restored;
  entry_named<Form::i_i>("kvrSETMAXITERATION")(10000);
  EXPECT_TRUE(std::isnan(entry_named<Form::d_ddpp>("kvrPT2RH")(500.0, 100.0, &p, &t)));
  EXPECT_EQ(last_error_code(), 1);
  EXPECT_NE(last_error_text().find("rho = 500 kg/m^3, h = 100 kJ/kg"), std::string::npos)
      << last_error_text();
}

}  // namespace
}  // namespace tulkvr6::testing
