// TOLERANCE, TOLERANCEMODE and MAXITERATION as the IF97 iterations take
// them: the entry layer reads the settings, the equations get plain numbers.
#pragma once

#include "core/settings.h"
#include "if97/if97.h"

namespace tulkvr6::water {

inline if97::IterationControl iteration_control() noexcept {
  const CallSettings s = call_settings();
  return if97::IterationControl{s.tolerance(), s.tolerance_mode() == 1, s.max_iteration()};
}

}  // namespace tulkvr6::water
