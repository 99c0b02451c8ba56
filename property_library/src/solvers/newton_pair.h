// Two unknowns (x, y) that stay positive: Newton's steps as the caller
// computes them from its Jacobian, each cut back by halves while it would
// leave the positive values, bounded in number, given up once they stall,
// and stopped where a step no longer changes either unknown. The solver
// reads no settings and no error state: it returns where it ended and why.
#pragma once

#include <cmath>

#include "solvers/bracketed_newton.h"
#include "solvers/progress.h"
#include "solvers/round_off.h"

namespace tulkvr6::solvers {

// What the caller's functions say at one point: the Newton step from it,
// whether the point already is the root to the caller's tolerance, whether
// its residuals are at the rounding level of the equations (a step of
// round-off from there converges), and a measure (>= 0) of the residuals
// for the stall guard. Where there is no value at the point, or no step
// that leads to a root of the phase, it is not valid.
struct PairSample {
  double dx, dy;
  bool matched;
  bool at_rounding;
  double distance;
  bool valid = true;
};

inline PairSample no_pair_value() noexcept { return {0.0, 0.0, false, false, 0.0, false}; }

struct PairRoot {
  double x, y;
  // converged: matched, or a step of round-off at residuals of rounding
  // level; no_root: no value at the point (or a start not positive), or a
  // step of round-off at residuals above it; not_converged: the steps ran
  // out or stalled, or gave no finite step.
  Outcome outcome;
};

template <typename SampleAt>
PairRoot newton_pair(SampleAt&& sample, double x, double y, int max_iterations) noexcept {
  Progress progress;
  for (int step = 0; step <= max_iterations; ++step) {
    if (!(x > 0.0 && y > 0.0 && std::isfinite(x) && std::isfinite(y))) {
      return {x, y, Outcome::no_root};
    }
    const PairSample s = sample(x, y);
    if (!s.valid) return {x, y, Outcome::no_root};
    if (s.matched) return {x, y, Outcome::converged};
    double dx = s.dx;
    double dy = s.dy;
    if (!std::isfinite(dx) || !std::isfinite(dy)) return {x, y, Outcome::not_converged};
    if (within_round_off(dx, x) && within_round_off(dy, y)) {
      return {x, y, s.at_rounding ? Outcome::converged : Outcome::no_root};
    }
    if (step >= kFreeSteps && !progress.goes_on(s.distance)) {
      return {x, y, Outcome::not_converged};
    }
    while (x + dx <= 0.0 || y + dy <= 0.0) {
      dx *= 0.5;
      dy *= 0.5;
    }
    x += dx;
    y += dy;
  }
  return {x, y, Outcome::not_converged};
}

}  // namespace tulkvr6::solvers
