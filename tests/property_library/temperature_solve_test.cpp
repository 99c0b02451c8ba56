// The iteration in T at fixed p gives up a bracket that holds no solution
// after a few evaluations (a location's guessed bracket is then replaced by
// the full one) and still finds a solution where Newton's first step
// leaves the bracket, also where the end it checks cannot be evaluated.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "core/last_error.h"
#include "water/refinement.h"

namespace tulkvr6::water {
namespace {

// A steep convex h(T), on which Newton's step from below overshoots.
double h_of(double T) { return 100.0 * std::exp((T - 300.0) / 10.0); }

struct Case {
  const char* what;
  double low, high, start, T_sought;
  bool high_end_fails;  // the evaluation at the upper end gives no state
  bool found;
};

TEST(TemperatureSolve, EmptyBracketsAreGivenUpAndSolutionsBeyondAStepAreFound) {
  const Case cases[] = {
      {"solution below the bracket", 350.0, 400.0, 390.0, 340.0, false, false},
      {"solution above the bracket", 350.0, 400.0, 352.0, 420.0, false, false},
      {"first step beyond the upper end", 350.0, 400.0, 351.0, 399.0, false, true},
      {"upper end not evaluable", 350.0, 400.0, 351.0, 399.0, true, true},
  };
  const if97::IterationControl control{};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear_last_error();
    int evaluations = 0;
    const auto evaluate = [&](double T, if97::Order order) -> std::optional<if97::State> {
      ++evaluations;
      if (c.high_end_fails && T == c.high) return std::nullopt;
      if97::State state{};
      state.T = T;
      state.h = h_of(T);
      state.cp = order == if97::Order::first ? std::numeric_limits<double>::quiet_NaN()
                                             : h_of(T) / 10.0;
      return state;
    };
    const auto state = solve_temperature<Quantity::h>(evaluate, h_of(c.T_sought),
                                                      {c.low, c.high, c.start}, control);
    // The solver reads and writes no error state: its caller reports.
    EXPECT_EQ(last_error_code(), 0);
    ASSERT_EQ(state.has_value(), c.found);
    if (c.found) {
      EXPECT_NEAR(state->h, h_of(c.T_sought), 1e-10 * h_of(c.T_sought));
    } else {
      // Bisecting down to the end would take some fifty.
      EXPECT_LE(evaluations, 8);
    }
  }
}

}  // namespace
}  // namespace tulkvr6::water
