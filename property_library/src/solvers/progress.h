// Whether a Newton iteration still gets anywhere. Near its root a Newton
// iteration shrinks its residual at every step; far from any root (a state
// that lies in no region, an equation extrapolated past its range) it can
// wander for as many steps as it is allowed. An iteration whose best
// residual has not shrunk over kStallSteps steps is given up: no tolerance
// and no number of steps that the settings accept makes it run on.
#pragma once

#include <limits>

namespace tulkvr6::solvers {

inline constexpr int kStallSteps = 24;
// A Newton iteration from a start near its root is done within this many
// steps; the guard watches only the steps after them, so that the common
// solve pays nothing for it.
inline constexpr int kFreeSteps = 8;

class Progress {
 public:
  // residual: a measure of the distance to the root (any norm, >= 0).
  // false once the iteration has stalled.
  bool goes_on(double residual) noexcept {
    if (residual < 0.5 * best_) {
      best_ = residual;
      stalled_ = 0;
      return true;
    }
    return ++stalled_ < kStallSteps;
  }

 private:
  double best_ = std::numeric_limits<double>::infinity();
  int stalled_ = 0;
};

// Whether a residual already at the rounding level of the equations has
// stopped shrinking: the iteration then has all that doubles hold, whatever
// the tolerance asks for.
class RoundOffFloor {
 public:
  bool reached(double residual, bool at_rounding) noexcept {
    const double size = residual < 0.0 ? -residual : residual;
    const bool reached = at_rounding && size >= smallest_;
    if (size < smallest_) smallest_ = size;
    return reached;
  }

 private:
  double smallest_ = std::numeric_limits<double>::infinity();
};

}  // namespace tulkvr6::solvers
