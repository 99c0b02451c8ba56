// The integer entries of (p, t): the IF97 region and the phase state.
// -1 with the error set on failure.
#pragma once

namespace tulkvr6::water {

// 1, 2, 3, 5, 4 on the saturation line (within DELTATS / DELTAPRESSURE),
// 0 outside every region (not an error).
int water_state_area(double p, double t) noexcept;

// As water_state_area, with region 2 split into 21, 22, 23 (2a, 2b, 2c).
int water_state_area2(double p, double t) noexcept;

// 1 liquid, 2 vapour or gas, 3 supercritical (p > pc and t > tc), 4 on the
// saturation line.
int phase_state_pt(double p, double t) noexcept;

}  // namespace tulkvr6::water
