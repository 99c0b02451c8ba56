// The range table: the rows written as numbers agree with the equations, and
// the region finder gives a region exactly where the table's outer limits
// admit a state, so that no range check can admit what the finder refuses.
#include <gtest/gtest.h>

#include <cmath>

#include "if97/if97.h"
#include "ranges/range_table.h"

namespace {

using validity::range;
using validity::Scope;
using validity::Variable;

TEST(RangeTable, RowsWrittenAsNumbersAgreeWithTheEquations) {
  const validity::Range& p_saturation = range(Scope::saturation, Variable::pressure);
  const validity::Range& t_saturation = range(Scope::saturation, Variable::temperature);
  EXPECT_NEAR(p_saturation.low, if97::saturation_pressure(t_saturation.low), 1e-9 * p_saturation.low);
  EXPECT_NEAR(p_saturation.high, if97::saturation_pressure(t_saturation.high), 1e-6);
  const validity::Range& p_b23 = range(Scope::b23, Variable::pressure);
  EXPECT_NEAR(p_b23.high, if97::b23_pressure(range(Scope::b23, Variable::temperature).high), 1e-3);
}

// Every outer limit of IF97, approached from inside and outside by a few
// times the allowance for printed limits.
TEST(RangeTable, RegionFinderAgreesWithTheOuterLimits) {
  const validity::Range& t_all = range(Scope::if97, Variable::temperature);
  const validity::Range& p_all = range(Scope::if97, Variable::pressure);
  const validity::Range& p5 = range(Scope::region5, Variable::pressure);
  constexpr double kInside = 0.5 * validity::kPrintedLimitAllowance;
  constexpr double kOutside = 3.0 * validity::kPrintedLimitAllowance;
  struct Case {
    double p, T;
  };
  const Case cases[] = {
      {1.0, t_all.low * (1 - kInside)},   {1.0, t_all.low * (1 - kOutside)},
      {1.0, t_all.high * (1 + kInside)},  {1.0, t_all.high * (1 + kOutside)},
      {p_all.high * (1 + kInside), 500.0}, {p_all.high * (1 + kOutside), 500.0},
      {p5.high * (1 + kInside), 1500.0},  {p5.high * (1 + kOutside), 1500.0},
  };
  for (const Case& c : cases) {
    const bool admitted = validity::contains(t_all, c.T) &&
                          validity::contains(c.T > range(Scope::region5, Variable::temperature).low ? p5 : p_all, c.p);
    EXPECT_EQ(if97::region_p_T(c.p, c.T) != 0, admitted) << "p = " << c.p << " MPa, T = " << c.T << " K";
  }
}

}  // namespace
