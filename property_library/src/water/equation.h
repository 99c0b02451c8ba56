// Which IF97 equation an entry uses: the one of the region the state lies in
// (found), or the one its qualifier names, whatever region the state is in.
#pragma once

namespace tulkvr6::water {

enum class Equation { found, region1, region2, region3, region5, metastable };

// The equation of an IF97 region (1, 2, 3, 5).
constexpr Equation equation_of_region(int region) noexcept {
  switch (region) {
    case 1: return Equation::region1;
    case 3: return Equation::region3;
    case 5: return Equation::region5;
    default: return Equation::region2;
  }
}

// Where two equations meet at a region boundary they differ a little, and a
// state of one of them there may have its solution a little on the other's
// side: iterations that solve on one equation search this far beyond its
// boundaries in T, so that such a state is still found.
inline constexpr double kEquationSwitchMargin = 1.0;  // K

// The saturated phase of the SWT (liquid) and SST (vapour) entries.
enum class Phase { liquid, vapour };

}  // namespace tulkvr6::water
