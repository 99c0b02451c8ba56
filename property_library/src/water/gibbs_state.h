// The state of a Gibbs-equation region (1, 2 or 5, as the equation names
// it) at (p, T), to the order asked: one switch for every iteration that
// evaluates a region's equation at many (p, T).
#pragma once

#include "if97/if97.h"
#include "water/equation.h"

namespace tulkvr6::water {

template <if97::Order O>
if97::State gibbs_state(Equation equation, double p_mpa, double T) noexcept {
  switch (equation) {
    case Equation::region1: return if97::region1<O>(p_mpa, T);
    case Equation::region5: return if97::region5<O>(p_mpa, T);
    default: return if97::region2<O>(p_mpa, T);
  }
}

}  // namespace tulkvr6::water
