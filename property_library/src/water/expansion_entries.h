// The expansion and compression entries: from the start state (p, t0) -
// for PTXPEFF (p, t0, x0), two-phase when (p, t0) lies on the saturation
// line - to the end pressure p1 with the isentropic efficiency eff.
// With h1s = h(p1, s0): an expansion (p1 < p) ends at
// h1 = h0 - eff (h0 - h1s), a compression (p1 > p) at
// h1 = h0 + (h1s - h0) / eff, and p1 = p at the start state. Each entry
// returns its property of the end state (p1, h1), found as from (p, h).
#pragma once

#include <optional>

#include "core/failure_value.h"
#include "water/pair_entries.h"
#include "water/solved_state.h"

namespace tulkvr6::water {

// The end state, or nothing with the error set. x0 < 0: from (p, t0) alone.
std::optional<SolvedState> expansion_end(double p, double t0, double x0, double p1,
                                         double eff) noexcept;

// The arguments that no setting relaxes (code 3): all finite, p and p1
// positive, 0 < eff <= 1, and 0 <= x0 <= 1 where there is an x0.
bool valid_expansion(double p, double t0, const double* x0, double p1, double eff) noexcept;

// How an entry reads the end state: a property code, or the vapour fraction.
using EndStateReading = double (*)(const std::optional<SolvedState>&);

template <Property P>
double property_of(const std::optional<SolvedState>& s) noexcept {
  return value_or_nan<P>(s);
}
inline double fraction_of(const std::optional<SolvedState>& s) noexcept {
  return s ? vapour_fraction_of(*s) : kNaN;
}

template <EndStateReading Read>
double expansion_pt(double p, double t0, double p1, double eff) noexcept {
  if (!valid_expansion(p, t0, nullptr, p1, eff)) return kNaN;
  return Read(expansion_end(p, t0, -1.0, p1, eff));
}

template <EndStateReading Read>
double expansion_ptx(double p, double t0, double x0, double p1, double eff) noexcept {
  if (!valid_expansion(p, t0, &x0, p1, eff)) return kNaN;
  return Read(expansion_end(p, t0, x0, p1, eff));
}

}  // namespace tulkvr6::water
