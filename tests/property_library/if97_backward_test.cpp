// The backward equations of IF97 and its supplementary releases, called as
// the equations they are: every backward row of the verification file is
// reproduced to the digits that its release prints.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "if97/backward/backward.h"
#include "if97/if97.h"
#include "verification_csv.h"

namespace {

using tulkvr6_test::VerificationRow;

// The verification file is in the toolbox's units, bar and degrees Celsius.
enum class Quantity { pressure, temperature, enthalpy, entropy, volume };

double to_release_units(Quantity q, double value) {
  if (q == Quantity::pressure) return value / 10.0;
  if (q == Quantity::temperature) return value + 273.15;
  return value;
}

// One function name of the file (in the tables whose title contains
// `table`, or in every table when it is empty) and the equation that it
// names, taking its arguments in the name's order.
struct Equation {
  const char* function;
  const char* table;
  Quantity result;
  Quantity first, second;
  double (*two)(double, double);
  double (*one)(double);
};

Equation two_arguments(const char* function, const char* table, Quantity result, Quantity first,
                       Quantity second, double (*f)(double, double)) {
  return {function, table, result, first, second, f, nullptr};
}

Equation one_argument(const char* function, const char* table, Quantity result, Quantity first,
                      double (*f)(double)) {
  return {function, table, result, first, first, nullptr, f};
}

const Equation* equation_for(const std::vector<Equation>& equations, const VerificationRow& row) {
  for (const Equation& e : equations) {
    if (row.function == e.function && row.table.find(e.table) != std::string::npos) return &e;
  }
  return nullptr;
}

// Half a unit of the last of `digits` significant digits of the value.
double half_last_digit(double value, int digits) {
  const double exponent = std::floor(std::log10(std::fabs(value)));
  return 0.5 * std::pow(10.0, exponent - digits + 1) * (1.0 + 1e-9);
}

// Every row of the named functions in the release's tables (their titles
// begin with `release`) must have its equation; each is reproduced to the
// printed digits.
void reproduce_release(const std::string& release, int printed_digits,
                       const std::vector<Equation>& equations) {
  const auto rows = tulkvr6_test::read_verification_csv("if97-verification.csv");
  int checked = 0;
  for (const VerificationRow& row : rows) {
    if (row.table.rfind(release, 0) != 0) continue;
    bool named = false;
    for (const Equation& e : equations) named = named || row.function == e.function;
    if (!named) continue;
    SCOPED_TRACE(row.function + " " + row.table);
    const Equation* e = equation_for(equations, row);
    ASSERT_NE(e, nullptr) << "no equation for this row";
    const double expected = to_release_units(e->result, row.expected);
    const double got =
        e->two != nullptr
            ? e->two(to_release_units(e->first, row.inputs.at(0)),
                     to_release_units(e->second, row.inputs.at(1)))
            : e->one(to_release_units(e->first, row.inputs.at(0)));
    EXPECT_NEAR(got, expected, half_last_digit(expected, printed_digits))
        << "inputs " << row.inputs.at(0) << (row.inputs.size() > 1 ? ", " : "")
        << (row.inputs.size() > 1 ? std::to_string(row.inputs[1]) : "");
    ++checked;
  }
  EXPECT_GT(checked, 0) << "no rows of " << release;
}

constexpr Quantity kP = Quantity::pressure;
constexpr Quantity kT = Quantity::temperature;
constexpr Quantity kH = Quantity::enthalpy;
constexpr Quantity kS = Quantity::entropy;
constexpr Quantity kV = Quantity::volume;

// Check values that the verification file does not hold, in the release's
// own units, for equations of one argument.
struct PrintedValue {
  double (*equation)(double);
  double argument;
  double value;
};

void reproduce_printed(const std::vector<PrintedValue>& values, int printed_digits) {
  for (const PrintedValue& v : values) {
    EXPECT_NEAR(v.equation(v.argument), v.value, half_last_digit(v.value, printed_digits))
        << "at " << v.argument;
  }
}

// IF97 prints its backward check values with nine significant digits. The
// unqualified names take the region of their table and choose the subregion.
TEST(If97Backward, TemperatureOfRegions1And2ReproducesTheReleaseTables) {
  using namespace if97;
  reproduce_release(
      "IF97", 9,
      {
          two_arguments("kvrT1PH", "", kT, kP, kH, region1_temperature_ph),
          two_arguments("kvrTPH", "Table 7", kT, kP, kH, region1_temperature_ph),
          two_arguments("kvrT2APH", "", kT, kP, kH, region2a_temperature_ph),
          two_arguments("kvrT2BPH", "", kT, kP, kH, region2b_temperature_ph),
          two_arguments("kvrT2CPH", "", kT, kP, kH, region2c_temperature_ph),
          two_arguments("kvrT2PH", "", kT, kP, kH, region2_temperature_ph),
          two_arguments("kvrTPH", "Table 24", kT, kP, kH, region2_temperature_ph),
          two_arguments("kvrT1PS", "", kT, kP, kS, region1_temperature_ps),
          two_arguments("kvrTPS", "Table 9", kT, kP, kS, region1_temperature_ps),
          two_arguments("kvrT2APS", "", kT, kP, kS, region2a_temperature_ps),
          two_arguments("kvrT2BPS", "", kT, kP, kS, region2b_temperature_ps),
          two_arguments("kvrT2CPS", "", kT, kP, kS, region2c_temperature_ps),
          two_arguments("kvrT2PS", "", kT, kP, kS, region2_temperature_ps),
          two_arguments("kvrTPS", "Table 29", kT, kP, kS, region2_temperature_ps),
      });
}

// The supplementary releases print ten significant digits.
TEST(If97Backward, PressureOfRegions1And2FromHSReproducesTheReleaseTables) {
  using namespace if97;
  reproduce_release("SR2-01", 10,
                    {
                        two_arguments("kvrP1HS", "", kP, kH, kS, region1_pressure_hs),
                        two_arguments("kvrPHS", "Table 3", kP, kH, kS, region1_pressure_hs),
                        two_arguments("kvrP2HS", "", kP, kH, kS, region2_pressure_hs),
                        two_arguments("kvrPHS", "Table 9", kP, kH, kS, region2_pressure_hs),
                    });
}

TEST(If97Backward, Region3FromPHAndPSReproducesTheReleaseTables) {
  using namespace if97;
  reproduce_release("SR3-03", 10,
                    {
                        two_arguments("kvrT3PH", "", kT, kP, kH, region3_temperature_ph),
                        two_arguments("kvrV3PH", "", kV, kP, kH, region3_specific_volume_ph),
                        two_arguments("kvrT3PS", "", kT, kP, kS, region3_temperature_ps),
                        two_arguments("kvrV3PS", "", kV, kP, kS, region3_specific_volume_ps),
                    });
  // The region-3 saturation pressures, MPa from kJ/kg and kJ/(kg K).
  reproduce_printed({{region3_saturation_pressure_h, 1700.0, 1.724175718e1},
                     {region3_saturation_pressure_h, 2000.0, 2.193442957e1},
                     {region3_saturation_pressure_h, 2400.0, 2.018090839e1},
                     {region3_saturation_pressure_s, 3.8, 1.687755057e1},
                     {region3_saturation_pressure_s, 4.2, 2.164451789e1},
                     {region3_saturation_pressure_s, 5.2, 1.668968482e1}},
                    10);
}

TEST(If97Backward, Region3AndTheBoundariesFromHSReproduceTheReleaseTables) {
  using namespace if97;
  reproduce_release(
      "SR4-04", 10,
      {
          two_arguments("kvrP3HS", "", kP, kH, kS, region3_pressure_hs),
          two_arguments("kvrPHS", "Table 5", kP, kH, kS, region3_pressure_hs),
          one_argument("kvrROUGHHSWS", "", kH, kS, saturated_liquid_enthalpy_s),
          one_argument("kvrROUGHHSSS", "", kH, kS, saturated_vapour_enthalpy_s),
          one_argument("kvrHB13S", "", kH, kS, b13_enthalpy),
          two_arguments("kvrTB23HS", "", kT, kH, kS, b23_temperature_hs),
          two_arguments("kvrTSHS", "", kT, kH, kS, saturation_temperature_hs),
          two_arguments("kvrTHS", "Table 29", kT, kH, kS, saturation_temperature_hs),
      });
}

// The limits that the (h, s) equations are chosen by are states of the
// forward equations, checked to ten digits; a slip in typing one would send
// states near it to the wrong equation.
TEST(If97Backward, TheLimitsOfTheHSEquationsAreTheForwardStatesTheyName) {
  using namespace if97;
  const auto liquid = [](double t) { return region1<Order::first>(saturation_pressure(t), t); };
  const auto vapour = [](double t) { return region2<Order::first>(saturation_pressure(t), t); };
  const struct {
    const char* name;
    double limit, forward;
  } limits[] = {
      {"s'(273.15 K)", kSaturatedLiquidEntropyAt273, liquid(273.15).s},
      {"s'(623.15 K)", kSaturatedLiquidEntropyAt623, liquid(623.15).s},
      {"s''(623.15 K)", kSaturatedVapourEntropyAt623, vapour(623.15).s},
      {"s''(273.15 K)", kSaturatedVapourEntropyAt273, vapour(273.15).s},
      {"s_B13min", kB13MinEntropy, region1<Order::first>(100.0, 623.15).s},
      {"s_c", kRegion3abEntropy, region3_rho_T<Order::first>(kCriticalDensity,
                                                            kCriticalTemperature).s},
  };
  for (const auto& l : limits) {
    EXPECT_NEAR(l.limit, l.forward, half_last_digit(l.limit, 10))
        << l.name;
  }
}

// The direct (h, s) way skips h''(s) above this bound: it must lie above the
// equation everywhere in its range, and be its maximum.
TEST(If97Backward, TheHighestSaturatedVapourEnthalpyBoundsItsEquation) {
  using namespace if97;
  double highest = 0.0;
  for (int i = 0; i <= 200000; ++i) {
    const double s =
        kRegion2bcEntropy + (kSaturatedVapourEntropyAt273 - kRegion2bcEntropy) * i / 200000;
    highest = std::fmax(highest, saturated_vapour_enthalpy_2ab_s(s));
  }
  EXPECT_LE(highest, kSaturatedVapourMaxEnthalpy2ab);
  EXPECT_GT(highest, kSaturatedVapourMaxEnthalpy2ab - 0.01);
}

// ---- Over the whole range: within the deviation that the release permits
// from the forward equations. A slip in a term that is small at the check
// points (a high power) shows here. ----

// The largest deviation met, and where.
struct Worst {
  double deviation = 0.0;
  double where1 = 0.0, where2 = 0.0;
  void add(double d, double at1, double at2) {
    if (!(std::fabs(d) <= deviation)) *this = {std::fabs(d), at1, at2};
  }
};

void expect_within(const char* name, const Worst& w, double permitted) {
  EXPECT_LE(w.deviation, permitted) << name << " at " << w.where1 << ", " << w.where2;
}

using if97::Order;
using if97::State;

// A grid over region 1 (p from p_s(T) to 100 MPa) and over region 2 (p on a
// logarithmic scale up to p_s(T) or the B23 line).
template <class F>
void over_region1(F&& f) {
  for (int i = 0; i <= 200; ++i) {
    const double T = 273.15 + i * 350.0 / 200;
    const double ps = if97::saturation_pressure(T);
    for (int j = 0; j <= 200; ++j) {
      const double p = ps + (100.0 - ps) * j / 200;
      f(p, T, if97::region1<Order::first>(p, T));
    }
  }
}

template <class F>
void over_region2(F&& f) {
  for (int i = 0; i <= 200; ++i) {
    const double T = 273.15 + i * 800.0 / 200;
    for (int j = 0; j <= 200; ++j) {
      const double p = 611.213e-6 * std::pow(100.0 / 611.213e-6, j / 200.0);
      if (T <= if97::kRegion13Temperature ? p > if97::saturation_pressure(T)
                                          : T < if97::kB23MaxTemperature &&
                                                p > if97::b23_pressure(T)) {
        continue;
      }
      f(p, T, if97::region2<Order::first>(p, T));
    }
  }
}

// IF97 permits 25 mK in region 1 and subregion 2c, 10 mK in 2a and 2b.
TEST(If97Backward, TemperatureOfRegions1And2StaysWithinThePermittedDeviation) {
  using namespace if97;
  Worst t1ph, t1ps, t2ph[3], t2ps[3];
  over_region1([&](double p, double T, const State& s) {
    t1ph.add(region1_temperature_ph(p, s.h) - T, p, T);
    t1ps.add(region1_temperature_ps(p, s.s) - T, p, T);
  });
  over_region2([&](double p, double T, const State& s) {
    t2ph[region2_subregion_ph(p, s.h) - 1].add(region2_temperature_ph(p, s.h) - T, p, T);
    t2ps[region2_subregion_ps(p, s.s) - 1].add(region2_temperature_ps(p, s.s) - T, p, T);
  });
  expect_within("T1(p, h)", t1ph, 25e-3);
  expect_within("T1(p, s)", t1ps, 25e-3);
  const double permitted[3] = {10e-3, 10e-3, 25e-3};
  for (int k = 0; k < 3; ++k) {
    expect_within("T2(p, h)", t2ph[k], permitted[k]);
    expect_within("T2(p, s)", t2ps[k], permitted[k]);
  }
}

// Region 2 to 0.01 % of p. In the liquid, where p hardly moves h and s, an
// absolute bound says more: the largest deviation here is 0.014 MPa, at
// 100 MPa.
TEST(If97Backward, PressureOfRegions1And2FromHSStaysWithinThePermittedDeviation) {
  using namespace if97;
  Worst p1, p2[3];
  over_region1([&](double p, double T, const State& s) {
    p1.add(region1_pressure_hs(s.h, s.s) - p, p, T);
  });
  over_region2([&](double p, double T, const State& s) {
    p2[region2_subregion_hs(s.h, s.s) - 1].add((region2_pressure_hs(s.h, s.s) - p) / p, p, T);
  });
  expect_within("p1(h, s)", p1, 0.02);
  for (const Worst& w : p2) expect_within("p2(h, s)", w, 1e-4);
}

// Region 3 from its basic equation over (p, T): 25 mK in T, 0.01 % in v and p.
TEST(If97Backward, Region3StaysWithinThePermittedDeviation) {
  using namespace if97;
  const IterationControl control;
  Worst t_ph, v_ph, t_ps, v_ps, p_hs;
  for (int i = 0; i <= 120; ++i) {
    const double T = kRegion13Temperature + i * 240.0 / 120;
    for (int j = 0; j <= 120; ++j) {
      const double p = 16.53 + (100.0 - 16.53) * j / 120;
      if (region_p_T(p, T) != 3) continue;
      const auto state = region3_p_T<Order::first>(p, T, control);
      ASSERT_TRUE(state.has_value()) << p << " MPa, " << T << " K";
      const State& s = *state;
      t_ph.add(region3_temperature_ph(p, s.h) - T, p, T);
      v_ph.add((region3_specific_volume_ph(p, s.h) - s.v) / s.v, p, T);
      t_ps.add(region3_temperature_ps(p, s.s) - T, p, T);
      v_ps.add((region3_specific_volume_ps(p, s.s) - s.v) / s.v, p, T);
      p_hs.add((region3_pressure_hs(s.h, s.s) - p) / p, p, T);
    }
  }
  expect_within("T3(p, h)", t_ph, 25e-3);
  expect_within("v3(p, h)", v_ph, 1e-4);
  expect_within("T3(p, s)", t_ps, 25e-3);
  expect_within("v3(p, s)", v_ps, 1e-4);
  expect_within("p3(h, s)", p_hs, 1e-4);
}

// The boundary lines against the states they describe: the saturated
// phases from the triple point to near the critical point (and the region-3
// saturation pressure at their h and s), the 623.15 K isotherm of region 1
// (B13) and the B23 line; T_sat(h, s) inside the two-phase region. The
// largest deviations here: 2.8e-6 in h'(s) and h''(s), 7e-5 in p_3sat,
// 1.1e-5 in h_B13, 5 mK in T_B23, 0.85 mK in T_sat.
TEST(If97Backward, BoundaryEquationsOfTheHSDiagramFollowTheirLines) {
  using namespace if97;
  const IterationControl control;
  Worst liquid, vapour, saturation, b13, b23, p3sat;
  for (int i = 0; i <= 400; ++i) {
    const double T = kMinTemperature + i * (647.09 - kMinTemperature) / 400;
    const auto pair = saturated_states(T, control);
    ASSERT_TRUE(pair.has_value()) << T;
    const State& l = pair->liquid;
    const State& v = pair->vapour;
    if (l.s <= kRegion3abEntropy) liquid.add((saturated_liquid_enthalpy_s(l.s) - l.h) / l.h, l.s, T);
    if (v.s >= kRegion3abEntropy) vapour.add((saturated_vapour_enthalpy_s(v.s) - v.h) / v.h, v.s, T);
    if (T >= kRegion13Temperature) {
      const double ps = saturation_pressure(T);
      for (const State* phase : {&l, &v}) {
        p3sat.add((region3_saturation_pressure_h(phase->h) - ps) / ps, phase->h, T);
        p3sat.add((region3_saturation_pressure_s(phase->s) - ps) / ps, phase->s, T);
      }
    }
    for (double x = 0.05; x < 1.0; x += 0.05) {
      const double h = l.h + x * (v.h - l.h);
      const double s = l.s + x * (v.s - l.s);
      if (T < kRegion13Temperature && s >= kSaturatedVapourEntropyAt623) {
        saturation.add(saturation_temperature_hs(h, s) - T, h, s);
      }
    }
  }
  const double p13 = saturation_pressure(kRegion13Temperature);
  for (int j = 0; j <= 200; ++j) {
    const double p = p13 + (100.0 - p13) * j / 200;
    const State s = region1<Order::first>(p, kRegion13Temperature);
    b13.add((b13_enthalpy(s.s) - s.h) / s.h, p, s.s);
  }
  for (int i = 0; i <= 200; ++i) {
    const double T = kRegion13Temperature + i * (kB23MaxTemperature - kRegion13Temperature) / 200;
    const State s = region2<Order::first>(b23_pressure(T), T);
    b23.add(b23_temperature_hs(s.h, s.s) - T, s.h, s.s);
  }
  expect_within("h'(s)", liquid, 1e-5);
  expect_within("h''(s)", vapour, 1e-5);
  expect_within("h_B13(s)", b13, 2e-5);
  expect_within("T_B23(h, s)", b23, 25e-3);
  expect_within("T_sat(h, s)", saturation, 25e-3);
  expect_within("p_3sat(h), p_3sat(s)", p3sat, 1e-4);
}

}  // namespace
