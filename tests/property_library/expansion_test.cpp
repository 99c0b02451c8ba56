// The expansion and compression entries, through the export table, at
// states whose answer follows from their definition and the other entries:
// h1s = h(p1, s0), h1 = h0 - eff (h0 - h1s) for an expansion and
// h0 + (h1s - h0) / eff for a compression, p1 = p at the start state.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "export_access.h"

namespace tulkvr6::testing {
namespace {

double expansion(const char* code, double p, double t0, double p1, double eff) {
  return entry_named<Form::d_dddd>(std::string("kvr") + code + "EXPANSIONPTPEFF")(p, t0, p1, eff);
}
double expansion_x(const char* code, double p, double t0, double x0, double p1, double eff) {
  return entry_named<Form::d_ddddd>(std::string("kvr") + code + "EXPANSIONPTXPEFF")(p, t0, x0, p1,
                                                                                   eff);
}
double pt(const char* name, double p, double t) { return call2(ordinal_of(name), p, t); }

struct Process {
  double p, t0, p1;
};
// Steam to steam, steam into the two-phase region, liquid compressed,
// steam compressed, and from region 5.
const Process kProcesses[] = {
    {100.0, 500.0, 20.0}, {100.0, 500.0, 0.5}, {1.0, 20.0, 200.0}, {1.0, 150.0, 10.0},
    {50.0, 1200.0, 2.0},
};

TEST(Expansion, FollowsTheDefinitionFromTheIsentropicEndState) {
  for (const Process& c : kProcesses) {
    SCOPED_TRACE("from " + std::to_string(c.p) + " bar, " + std::to_string(c.t0) + " C to " +
                 std::to_string(c.p1) + " bar");
    const double h0 = pt("kvrHPT", c.p, c.t0);
    const double s0 = pt("kvrSPT", c.p, c.t0);
    const double h1s = call2(ordinal_of("kvrHPS"), c.p1, s0);
    // eff = 1 keeps s and ends at h1s.
    EXPECT_NEAR(expansion("S", c.p, c.t0, c.p1, 1.0), s0, 1e-9 * std::fabs(s0));
    EXPECT_NEAR(expansion("H", c.p, c.t0, c.p1, 1.0), h1s, 1e-9 * h1s);
    for (double eff : {0.85, 0.5}) {
      const double h1 = c.p1 < c.p ? h0 - eff * (h0 - h1s) : h0 + (h1s - h0) / eff;
      EXPECT_NEAR(expansion("H", c.p, c.t0, c.p1, eff), h1, 1e-9 * h1);
      // Every code reads the end state (p1, h1) as the (p, h) entries do.
      EXPECT_NEAR(expansion("T", c.p, c.t0, c.p1, eff), call2(ordinal_of("kvrTPH"), c.p1, h1), 1e-7);
      EXPECT_NEAR(expansion("V", c.p, c.t0, c.p1, eff), call2(ordinal_of("kvrVPH"), c.p1, h1),
                  1e-8 * call2(ordinal_of("kvrVPH"), c.p1, h1));
      EXPECT_EQ(expansion("X", c.p, c.t0, c.p1, eff), call2(ordinal_of("kvrXPH"), c.p1, h1));
    }
    EXPECT_EQ(last_error_code(), 0) << last_error_text();
  }
}

TEST(Expansion, EndPressureEqualToTheStartGivesTheStartState) {
  EXPECT_EQ(expansion("H", 100.0, 500.0, 100.0, 0.7), pt("kvrHPT", 100.0, 500.0));
  EXPECT_EQ(expansion("CP", 100.0, 500.0, 100.0, 0.7), pt("kvrCPPT", 100.0, 500.0));
  EXPECT_EQ(expansion("T", 100.0, 500.0, 100.0, 0.7), 500.0);
  // From a two-phase start on the saturation line: its x0 and its means.
  const double ts = call1(ordinal_of("kvrTSP"), 10.0);
  EXPECT_EQ(expansion_x("X", 10.0, ts, 0.25, 10.0, 0.7), 0.25);
  EXPECT_NEAR(expansion_x("H", 10.0, ts, 0.25, 10.0, 0.7), call2(ordinal_of("kvrHSTX"), ts, 0.25),
              1e-9);
  // Off the line x0 does not count.
  EXPECT_EQ(expansion_x("H", 100.0, 500.0, 0.25, 20.0, 0.85), expansion("H", 100.0, 500.0, 20.0, 0.85));
  EXPECT_EQ(last_error_code(), 0) << last_error_text();
}

// Into the two-phase region the end state has the x that h1 and the
// saturated phases at p1 imply.
TEST(Expansion, IntoTheTwoPhaseRegionGivesTheFractionOfTheEndEnthalpy) {
  const double p = 100.0, t0 = 500.0, p1 = 0.5, eff = 0.85;
  const double ts = call1(ordinal_of("kvrTSP"), p1);
  const double h_liquid = call1(ordinal_of("kvrHSWT"), ts);
  const double h_vapour = call1(ordinal_of("kvrHSST"), ts);
  const double h1 = expansion("H", p, t0, p1, eff);
  const double x = expansion("X", p, t0, p1, eff);
  ASSERT_GT(x, 0.0);
  ASSERT_LT(x, 1.0);
  EXPECT_NEAR(x, (h1 - h_liquid) / (h_vapour - h_liquid), 1e-9);
  EXPECT_NEAR(expansion("T", p, t0, p1, eff), ts, 1e-9);
  // From a two-phase start: s0 and h0 are those of x0.
  const double ts0 = call1(ordinal_of("kvrTSP"), 10.0);
  const double s0 = call2(ordinal_of("kvrSSTX"), ts0, 0.9);
  EXPECT_NEAR(expansion_x("S", 10.0, ts0, 0.9, 1.0, 1.0), s0, 1e-9 * s0);
  EXPECT_EQ(last_error_code(), 0) << last_error_text();
}

TEST(Expansion, InvalidArgumentsAreCodeThree) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double p, t0, x0, p1, eff;
    const char* text;
  };
  const Case cases[] = {
      {100.0, 500.0, 0.5, 20.0, 0.0, "eff = 0 is outside (0, 1]"},
      {100.0, 500.0, 0.5, 20.0, 1.5, "eff = 1.5 is outside (0, 1]"},
      {100.0, 500.0, 0.5, 20.0, nan, "eff = nan is not a finite number"},
      {100.0, 500.0, 0.5, 0.0, 0.8, "p1 = 0 bar is not positive"},
      {100.0, 500.0, 0.5, -5.0, 0.8, "p1 = -5 bar is not positive"},
      {inf, 500.0, 0.5, 20.0, 0.8, "p = inf is not a finite number"},
      {100.0, nan, 0.5, 20.0, 0.8, "t0 = nan is not a finite number"},
      {100.0, 500.0, 1.5, 20.0, 0.8, "x0 = 1.5 is outside 0 .. 1"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(std::isnan(expansion_x("T", c.p, c.t0, c.x0, c.p1, c.eff)));
    EXPECT_EQ(last_error_code(), 3);
    EXPECT_NE(last_error_text().find(c.text), std::string::npos) << last_error_text();
    if (c.x0 <= 1.0) {
      EXPECT_TRUE(std::isnan(expansion("H", c.p, c.t0, c.p1, c.eff)));
      EXPECT_EQ(last_error_code(), 3);
    }
  }
}

}  // namespace
}  // namespace tulkvr6::testing
