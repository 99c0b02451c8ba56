// The states from (h, s) and from (rho, h). Library units; on failure the
// error is set and nothing is returned.
#pragma once

#include <optional>

#include "water/solved_state.h"
#include "water/states_pressure_given.h"

namespace tulkvr6::water {

// (h, s): the region found (two-phase included), or the qualifier's
// equation (region1, region2, region3, region5) whatever region the state
// lies in, within that equation's range. needed: the order of the state's
// members the caller reads (the iterations spare the second derivatives
// where a first-order state is all it reads).
// outside: set where it fails because (h, s) lies in no region of IF97.
std::optional<SolvedState> state_hs(Qualifier qualifier, double h, double s, if97::Order needed,
                                    bool& outside) noexcept;
inline std::optional<SolvedState> state_hs(Qualifier qualifier, double h, double s,
                                           if97::Order needed) noexcept {
  bool outside = false;
  return state_hs(qualifier, h, s, needed, outside);
}

// (rho, h) by the qualifier's equation (region1, region2, region3, region5).
std::optional<SolvedState> state_rho_h(Qualifier qualifier, double rho, double h) noexcept;

}  // namespace tulkvr6::water
