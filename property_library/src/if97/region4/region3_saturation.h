// The saturated states of region 3 (623.15 K < T <= 647.096 K): the roots
// of its basic equation at the pressure of the saturation-pressure equation.
#pragma once

#include <optional>

#include "if97/if97.h"

namespace if97 {

std::optional<SaturatedPair> region3_saturated_states(double T, const IterationControl& control);

}  // namespace if97
