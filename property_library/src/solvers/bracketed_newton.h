// One unknown x in a bracket [low, high] known to hold the root of an
// increasing residual: Newton's method wherever its step stays inside the
// bracket, bisection wherever it would leave it, so the iterate never
// leaves the domain that the caller gave. The solver reads no settings and
// no error state: it returns the root or why there is none.
#pragma once

#include <cmath>
#include <limits>

#include "solvers/round_off.h"

namespace tulkvr6::solvers {

// What the caller's function says at one x: the residual and its slope, and
// whether the residual is within the caller's tolerance. Where there is no
// value at x but a known side (an x beyond which the problem has no
// solution), the residual is +inf (x too high) or -inf (x too low).
struct Sample {
  double residual;
  double slope;
  bool matched;
  // false: no value at x and nothing known of the side either (see
  // undecided()).
  bool decides = true;
};

inline Sample too_high() noexcept {
  return {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
          false};
}
inline Sample too_low() noexcept {
  return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
          false};
}

// x beyond the values of the problem on the high (low) side, where the
// slope at other points bounds nothing (a residual that need not be convex
// or concave): the bracket closes in on that side, by bisection (no end is
// checked from it), and no root is ruled out from a slope, as it is toward
// a side of too_high().
inline Sample past_high() noexcept {
  return {std::numeric_limits<double>::max(), std::numeric_limits<double>::quiet_NaN(), false};
}
inline Sample past_low() noexcept {
  return {-std::numeric_limits<double>::max(), std::numeric_limits<double>::quiet_NaN(), false};
}

// No value at x, where that tells nothing of the root (an inner iteration
// that failed there): at an end of the bracket that is only checked
// (below), the iteration bisects on as if the end had not been sampled;
// anywhere else it goes on at the middle of the bracket, and finds no root
// where x is that middle already.
inline Sample undecided() noexcept {
  return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(),
          false, false};
}

enum class Outcome {
  converged,     // matched, or the step reached round-off on a residual at rounding level
  no_root,       // the bracket closed on an end: no root inside it
  not_converged  // the steps ran out
};

struct Root {
  double x;
  Outcome outcome;
};

// sample(x) -> Sample. at_rounding(residual) tells whether a residual that
// no step can shrink further is as good as the equations hold (the root
// then stands, converged). Where a Newton step first leaves the bracket past
// an end not yet sampled, that end is sampled: with the same sign as the
// residual here, no root lies between, and the answer comes at the cost of
// one evaluation instead of a bisection down to the end.
template <typename SampleAt, typename AtRounding>
Root bracketed_newton(SampleAt&& sample, double low, double high, double start,
                      int max_iterations, AtRounding&& at_rounding) noexcept {
  double x = start > low && start < high ? start : 0.5 * (low + high);
  bool low_sampled = false;
  bool high_sampled = false;
  // Whether what bounds the bracket at each end is only a side, no value.
  bool low_is_side = false;
  bool high_is_side = false;
  for (int step = 0; step <= max_iterations; ++step) {
    const Sample s = sample(x);
    if (s.matched) return {x, Outcome::converged};
    if (!s.decides) {
      const double middle = 0.5 * (low + high);
      if (within_round_off(middle - x, x)) return {x, Outcome::no_root};
      x = middle;
      continue;
    }
    if (std::isnan(s.residual)) return {x, Outcome::no_root};
    (s.residual > 0.0 ? high : low) = x;
    (s.residual > 0.0 ? high_sampled : low_sampled) = true;
    // A bracket closed to round-off around a residual that is not at the
    // rounding level (or no value at all): the root would lie between two
    // neighbouring doubles, which is no root.
    if (within_round_off(high - low, x)) {
      const bool at_root = std::isfinite(s.residual) && at_rounding(s.residual);
      return {x, at_root ? Outcome::converged : Outcome::no_root};
    }
    (s.residual > 0.0 ? high_is_side : low_is_side) = !std::isfinite(s.residual);
    double next = x - s.residual / s.slope;
    // Toward an end beyond which the problem has no value (only a side), a
    // residual that the slope here could not undo within the bracket even
    // twice over has no root there: the bracket only closes in on that edge.
    const bool toward_low = s.residual > 0.0;
    if (std::isfinite(s.residual) && s.slope > 0.0 && (toward_low ? low_is_side : high_is_side) &&
        std::fabs(s.residual) > 2.0 * s.slope * (high - low)) {
      return {x, Outcome::no_root};
    }
    if (!(next > low && next < high)) {
      // Past a side of the values (past_high(), past_low()) there is no
      // step whose end would be worth checking: the bracket is halved.
      const bool past_side = std::isfinite(s.residual) && std::isnan(s.slope);
      if (!past_side && (toward_low ? !low_sampled : !high_sampled)) {
        const double end = toward_low ? low : high;
        (toward_low ? low_sampled : high_sampled) = true;
        const Sample at_end = sample(end);
        if (at_end.matched) return {end, Outcome::converged};
        if (!at_end.decides) {
          next = 0.5 * (low + high);
        } else {
          if (std::isnan(at_end.residual)) return {end, Outcome::no_root};
          if ((at_end.residual > 0.0) == (s.residual > 0.0)) return {end, Outcome::no_root};
          (toward_low ? low_is_side : high_is_side) = !std::isfinite(at_end.residual);
          // The root lies between: Newton from the end where its step stays
          // inside, else bisection.
          const double from_end = end - at_end.residual / at_end.slope;
          next = from_end > low && from_end < high ? from_end : 0.5 * (low + high);
        }
      } else {
        next = 0.5 * (low + high);
      }
    }
    if (within_round_off(next - x, x)) {
      if (std::isfinite(s.residual) && at_rounding(s.residual)) return {x, Outcome::converged};
      // x is an end of the bracket: a middle within round-off of it is one
      // of a bracket closed to round-off.
      const bool closed = next == 0.5 * (low + high) || within_round_off(high - low, x);
      return {x, closed ? Outcome::no_root : Outcome::not_converged};
    }
    x = next;
  }
  return {x, Outcome::not_converged};
}

}  // namespace tulkvr6::solvers
