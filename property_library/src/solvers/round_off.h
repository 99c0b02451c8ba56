// When an iteration has done all that doubles allow.
#pragma once

#include <cmath>
#include <limits>

namespace tulkvr6::solvers {

// Every iteration also stops, converged, when a step would move its unknown
// by no more than this many units of round-off relative to it: the unknown
// then is the root as closely as doubles hold it, and no tolerance, however
// small, can make the iteration run on without changing anything.
inline constexpr double kRoundOffStep = 4.0 * std::numeric_limits<double>::epsilon();

// A step that changes x by no more than round-off; and, alike, a residual
// that is as near zero as the round-off of a value of the size of x allows.
inline bool within_round_off(double step, double x) noexcept {
  return !(std::abs(step) > kRoundOffStep * std::abs(x));
}

}  // namespace tulkvr6::solvers
