// The IF97 state at a density and a temperature, in the region that holds
// that density at that temperature: below 623.15 K the liquid of region 1
// (at or above the saturated water's density) or the vapour of region 2 (at
// or below the saturated steam's); up to 863.15 K region 2 up to its density
// on the B23 line and region 3 beyond it; then region 2, and above
// 1073.15 K region 5. In regions 1, 2 and 5 the pressure is solved from the
// density within the region's own pressures, so that the state is the one
// the (p, t) entries give at that pressure; region 3 is an equation in
// (rho, T) itself. A density between the saturated ones (two-phase, where
// (rho, t) fixes no single state), beyond the region's upper pressure, or in
// the sliver between regions 2 and 3 on the B23 line where neither
// equation has it is refused with code 1.
#pragma once

#include <optional>

#include "if97/if97.h"

namespace tulkvr6::water {

// rho in kg/m^3 (positive: the caller checks), t in °C. The state is
// filled to O as the (p, t) entries fill it for region 1, 2 or 5, and to
// region 3's order for O in region 3. Empty with the error set.
template <if97::Order O>
std::optional<if97::State> state_rho_t_found(double rho, double t_celsius) noexcept;

// Whether region 3's pressure p (MPa) at (rho, t) is one of its states: not
// above its upper pressure (skipped with CHECKRANGEMODE 0), and positive in
// every mode (a pressure at or below 0 is no state at all). NaN passes, for
// the export table's finite check to report. Sets the error when not.
bool region3_pressure_admitted(double rho, double t_celsius, double p_mpa) noexcept;

}  // namespace tulkvr6::water
