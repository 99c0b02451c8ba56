// The entries of T from (p, h) and (p, s) answer most states from one
// Newton step on the backward start, without building a solved state. That
// path must give exactly what the general iteration gives: the same value
// to the bit, the same error code, over every qualifier, random states of
// regions 1 and 2 and states next to the lines where a step can land on the
// other side (saturation, B23, 350 °C, 800 °C, 2b | 2c), and states of
// region 3, which the step must leave to the general iteration.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/last_error.h"
#include "if97/if97.h"
#include "water/pair_entries.h"

namespace tulkvr6::water {
namespace {

struct Given {
  double p_bar, h, s;
};

Given at(double p, double T, bool region1) {
  const if97::State state =
      region1 ? if97::region1<if97::Order::first>(p, T) : if97::region2<if97::Order::first>(p, T);
  return {10.0 * p, state.h, state.s};
}

// A fixed random start, so that every run checks the same states.
std::vector<Given> states() {
  std::mt19937_64 engine(20261224u);
  auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(engine);
  };
  std::vector<Given> given;
  for (int i = 0; i < 3000; ++i) {
    const double T1 = uniform(273.15, 623.15);
    given.push_back(at(uniform(if97::saturation_pressure(std::min(T1, 623.15)), 100.0), T1, true));
    const double T2 = uniform(273.15, 1073.15);
    const double top = T2 <= 623.15   ? if97::saturation_pressure(T2)
                       : T2 <= 863.15 ? if97::b23_pressure(T2)
                                      : 100.0;
    given.push_back(at(std::exp(uniform(std::log(1e-4), std::log(top))), T2, false));
  }
  for (int i = 0; i < 1000; ++i) {
    const double p = std::exp(uniform(std::log(7e-4), std::log(16.5)));
    const double Ts = if97::saturation_temperature(p);
    for (double dT : {-1e-3, -1e-6, -1e-9}) given.push_back(at(p, Ts + dT, true));
    for (double dT : {1e-9, 1e-6, 1e-3}) given.push_back(at(p, Ts + dT, false));
    const double p_high = uniform(16.6, 100.0);
    const double T_b23 = if97::b23_temperature(p_high);
    for (double dT : {1e-9, 1e-6, 1e-3}) given.push_back(at(p_high, T_b23 + dT, false));
    for (double dT : {-1e-6, -1e-3}) given.push_back(at(p_high, 623.15 + dT, true));
    for (double dT : {-1e-6, 1e-6}) given.push_back(at(p_high / 2.0, 1073.15 + dT, false));
    // h and s of region 3 (the neighbours' equations carried over the
    // line), where the location also starts at a backward T, region 3's.
    given.push_back(at(uniform(20.0, 100.0), uniform(623.2, 660.0), true));
    const double T3 = uniform(650.0, 860.0);
    given.push_back(at(uniform(if97::b23_pressure(T3), 100.0), T3, false));
  }
  return given;
}

struct Answer {
  double t;
  int code;
};

template <Quantity Q, Qualifier Qu>
void expect_same_as_general(const Given& g) {
  const double y = Q == Quantity::h ? g.h : g.s;
  // Called here without the export table, which clears the code at each call.
  clear_last_error();
  const Answer fast{by_p_given<Property::T, Q, Qu>(g.p_bar, y), last_error_code()};
  clear_last_error();
  const Answer general{
      value_or_nan<Property::T>(state_p_given<Q>(Qu, g.p_bar, y, if97::Order::first)),
      last_error_code()};
  ASSERT_EQ(fast.code, general.code) << "p = " << g.p_bar << " bar, y = " << y;
  if (std::isnan(general.t)) {
    EXPECT_TRUE(std::isnan(fast.t));
  } else {
    EXPECT_EQ(fast.t, general.t) << "p = " << g.p_bar << " bar, y = " << y;
  }
}

template <Quantity Q>
void expect_every_qualifier_same(const Given& g) {
  expect_same_as_general<Q, Qualifier::found>(g);
  expect_same_as_general<Q, Qualifier::region1>(g);
  expect_same_as_general<Q, Qualifier::region2>(g);
  expect_same_as_general<Q, Qualifier::region2a>(g);
  expect_same_as_general<Q, Qualifier::region2b>(g);
  expect_same_as_general<Q, Qualifier::region2c>(g);
}

TEST(PairTemperaturePaths, OneStepGivesWhatTheGeneralIterationGives) {
  for (const Given& g : states()) {
    expect_every_qualifier_same<Quantity::h>(g);
    expect_every_qualifier_same<Quantity::s>(g);
  }
}

}  // namespace
}  // namespace tulkvr6::water
