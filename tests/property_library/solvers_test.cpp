// The shared solvers on small residuals whose roots are known: what each
// kind of sample (a value, a side, no value) makes of the bracket, and that
// every outcome comes within the steps allowed.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "solvers/bracketed_newton.h"
#include "solvers/newton_pair.h"

namespace tulkvr6::solvers {
namespace {

constexpr int kSteps = 100;

bool at_rounding(double residual) { return std::fabs(residual) <= 1e-12; }

struct Counted {
  Root root;
  int samples;
};

template <typename Residual>
Counted solve(Residual&& residual, double low, double high, double start) {
  int samples = 0;
  const auto sample = [&](double x) {
    ++samples;
    return residual(x);
  };
  const Root root = bracketed_newton(sample, low, high, start, kSteps, at_rounding);
  return {root, samples};
}

Sample value(double residual, double slope) {
  return {residual, slope, std::fabs(residual) <= 1e-12};
}

// Below x = 1 the problem has no values; above it the residual is positive
// throughout: no root, and the bracket closes on the edge of the values.
TEST(BracketedNewton, ABracketClosingOnTheEdgeOfTheValuesHasNoRoot) {
  const auto residual = [](double x) { return x < 1.0 ? past_low() : value(1.0 + x, 1.0); };
  const Counted c = solve(residual, 0.0, 10.0, 5.0);
  EXPECT_EQ(c.root.outcome, Outcome::no_root);
  EXPECT_NEAR(c.root.x, 1.0, 1e-14);
  EXPECT_LT(c.samples, kSteps);
}

// A concave residual with no values below x = 1, whose root (1.5) lies far
// below a start where the slope is small (the residual there is more than
// twice what that slope undoes over the bracket): a side of past_low()
// claims nothing from the slope, and the root is found.
TEST(BracketedNewton, APastSideLeavesARootFarFromTheStartToBeFound) {
  const auto concave = [](double x) {
    return value(std::pow(x, 0.1) - std::pow(1.5, 0.1), 0.1 * std::pow(x, -0.9));
  };
  const auto past = [&](double x) { return x < 1.0 ? past_low() : concave(x); };
  const Counted found = solve(past, 0.5, 200.0, 190.0);
  EXPECT_EQ(found.root.outcome, Outcome::converged);
  EXPECT_NEAR(found.root.x, 1.5, 1e-10);
}

// No value at a point (an inner iteration that failed there) is no answer
// while the bracket has a middle to offer; where the middle has none
// either, there is no root.
TEST(BracketedNewton, APointWithoutAValueMovesTheIterationToTheMiddle) {
  struct Case {
    const char* what;
    double failing_low, failing_high;  // no value between these
    Outcome outcome;
  };
  const Case cases[] = {
      {"only at the start", 7.9, 8.1, Outcome::converged},
      {"at the start and the middle", 4.9, 8.1, Outcome::no_root},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto residual = [&](double x) {
      if (x > c.failing_low && x < c.failing_high) return undecided();
      return value(x - 2.0, 1.0);
    };
    const Counted counted = solve(residual, 0.0, 10.0, 8.0);
    EXPECT_EQ(counted.root.outcome, c.outcome);
    if (c.outcome == Outcome::converged) {
      EXPECT_NEAR(counted.root.x, 2.0, 1e-12);
    }
    EXPECT_LE(counted.samples, 5);
  }
}

// x y = 2 and x - y = 1 from starts whose first full step leaves the
// positive values: the steps are cut back and reach (2, 1); a start not
// positive is refused at once.
TEST(NewtonPair, StepsStayPositiveAndAStartNotPositiveIsRefused) {
  struct Case {
    double x, y;
    Outcome outcome;
  };
  const Case cases[] = {
      {0.1, 5.0, Outcome::converged},
      {8.0, 0.05, Outcome::converged},
      {-1.0, 1.0, Outcome::no_root},
      {1.0, 0.0, Outcome::no_root},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "start " << c.x << ", " << c.y);
    int samples = 0;
    const auto sample = [&](double x, double y) {
      ++samples;
      const double f = x * y - 2.0;
      const double g = x - y - 1.0;
      // [y x; 1 -1] (dx, dy) = -(f, g)
      const double determinant = -y - x;
      const double dx = (f + x * g) / determinant;
      const double dy = (-y * g + f) / determinant;
      const bool matched = std::fabs(f) <= 1e-13 && std::fabs(g) <= 1e-13;
      return PairSample{dx, dy, matched, true, std::fabs(f) + std::fabs(g)};
    };
    const PairRoot root = newton_pair(sample, c.x, c.y, kSteps);
    EXPECT_EQ(root.outcome, c.outcome);
    EXPECT_LT(samples, 40);
    if (c.outcome == Outcome::converged) {
      EXPECT_NEAR(root.x, 2.0, 1e-12);
      EXPECT_NEAR(root.y, 1.0, 1e-12);
    }
  }
}

}  // namespace
}  // namespace tulkvr6::solvers
