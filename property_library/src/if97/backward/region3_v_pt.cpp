#include "if97/backward/region3_v_pt.h"

#include <cstddef>
#include <iterator>
#include <limits>
#include <span>
#include <type_traits>

#include "if97/backward/backward_equation.h"
#include "if97/if97.h"
#include "if97/backward/region3_v_pt_coefficients.h"

namespace if97 {
namespace {

using namespace region3_v_pt_data;

// A subregion's letter, its equation, and the number of its terms.
struct Subregion {
  char name;
  double (*volume)(double p, double T);
  std::size_t terms;
};

template <const auto& E>
constexpr Subregion subregion(char name) {
  return {name, evaluate_backward<E>, std::remove_cvref_t<decltype(E)>::terms.size()};
}

constexpr Subregion kSubregions[] = {
    subregion<kV3a>('a'), subregion<kV3b>('b'), subregion<kV3c>('c'), subregion<kV3d>('d'),
    subregion<kV3e>('e'), subregion<kV3f>('f'), subregion<kV3g>('g'), subregion<kV3h>('h'),
    subregion<kV3i>('i'), subregion<kV3j>('j'), subregion<kV3k>('k'), subregion<kV3l>('l'),
    subregion<kV3m>('m'), subregion<kV3n>('n'), subregion<kV3o>('o'), subregion<kV3p>('p'),
    subregion<kV3q>('q'), subregion<kV3r>('r'), subregion<kV3s>('s'), subregion<kV3t>('t'),
    subregion<kV3u>('u'), subregion<kV3v>('v'), subregion<kV3w>('w'), subregion<kV3x>('x'),
    subregion<kV3y>('y'), subregion<kV3z>('z'),
};

// The table is indexed by letter, and a term table whose length differs
// from the release's count has lost or gained a term while being typed.
constexpr bool subregion_rows_consistent() {
  for (std::size_t i = 0; i < std::size(kSubregions); ++i) {
    const Subregion& row = kSubregions[i];
    if (row.name != static_cast<char>('a' + static_cast<int>(i)) ||
        row.terms != static_cast<std::size_t>(kTermCounts[i])) {
      return false;
    }
  }
  return true;
}
static_assert(std::size(kSubregions) == 26 && std::size(kTermCounts) == 26);
static_assert(subregion_rows_consistent());

double t3ab(double p) { return evaluate_backward<kT3ab>(p); }
double t3cd(double p) { return evaluate_backward<kT3cd>(p); }
double t3gh(double p) { return evaluate_backward<kT3gh>(p); }
double t3ij(double p) { return evaluate_backward<kT3ij>(p); }
double t3jk(double p) { return evaluate_backward<kT3jk>(p); }
double t3mn(double p) { return evaluate_backward<kT3mn>(p); }
double t3op(double p) { return evaluate_backward<kT3op>(p); }
double t3qu(double p) { return evaluate_backward<kT3qu>(p); }
double t3rx(double p) { return evaluate_backward<kT3rx>(p); }
double t3uv(double p) { return evaluate_backward<kT3uv>(p); }
double t3wx(double p) { return evaluate_backward<kT3wx>(p); }
double t3ef(double p) {
  return kT3efSlope * (p - kCriticalPressure) + kCriticalTemperature;
}
double t_sat(double p) { return saturation_temperature(p); }

// Within a pressure band the subregions follow one another as T rises: a
// state belongs to the first step whose boundary temperature it does not
// exceed, and above the last boundary to the band's last subregion.
struct Step {
  double (*upper_temperature)(double p);
  char subregion;
};

struct Band {
  double p_above;  // MPa: the band holds p_above < p <= the next band's p_above
  std::span<const Step> steps;
  char above_last_step;
};

// Pressures at which a band ends without a boundary equation of its own:
// p3cd is where T3cd meets the saturation line, psat(643.15 K) the pressure
// below which no near-critical subregion exists, and the last two are where
// T3uv and T3wx cross the saturation line.
constexpr double kP3cd = 19.00881189173929;
constexpr double kPsat643 = 21.04336732;
constexpr double kPuvSat = 21.93161551;
constexpr double kPwxSat = 21.90096265;

constexpr Step kAB[] = {{t3ab, 'a'}};
constexpr Step kCDEF[] = {{t3cd, 'c'}, {t3ab, 'd'}, {t3ef, 'e'}};
constexpr Step kCGHIJK[] = {{t3cd, 'c'}, {t3gh, 'g'}, {t3ef, 'h'}, {t3ij, 'i'}, {t3jk, 'j'}};
constexpr Step kCLHIJK[] = {{t3cd, 'c'}, {t3gh, 'l'}, {t3ef, 'h'}, {t3ij, 'i'}, {t3jk, 'j'}};
constexpr Step kCLMNOPJK[] = {{t3cd, 'c'}, {t3gh, 'l'}, {t3mn, 'm'}, {t3ef, 'n'},
                              {t3op, 'o'}, {t3ij, 'p'}, {t3jk, 'j'}};
// Between psat(643.15 K) and 22.5 MPa the near-critical subregions u to z
// fill the gap between T3qu and T3rx.
constexpr Step kCQUVWXRK[] = {{t3cd, 'c'}, {t3qu, 'q'}, {t3uv, 'u'}, {t3ef, 'v'},
                              {t3wx, 'w'}, {t3rx, 'x'}, {t3jk, 'r'}};
constexpr Step kCQUYZXRK[] = {{t3cd, 'c'}, {t3qu, 'q'}, {t3uv, 'u'}, {t3ef, 'y'},
                              {t3wx, 'z'}, {t3rx, 'x'}, {t3jk, 'r'}};
// At and below the critical pressure the saturation line parts the liquid-
// like subregions (u, y) from the vapour-like ones (z, x).
constexpr Step kCQUYsatZXRK[] = {{t3cd, 'c'}, {t3qu, 'q'}, {t3uv, 'u'}, {t_sat, 'y'},
                                 {t3wx, 'z'}, {t3rx, 'x'}, {t3jk, 'r'}};
constexpr Step kCQUsatZXRK[] = {{t3cd, 'c'}, {t3qu, 'q'}, {t_sat, 'u'},
                                {t3wx, 'z'}, {t3rx, 'x'}, {t3jk, 'r'}};
constexpr Step kCQUsatXRK[] = {{t3cd, 'c'}, {t3qu, 'q'}, {t_sat, 'u'}, {t3rx, 'x'},
                               {t3jk, 'r'}};
constexpr Step kCSRK[] = {{t3cd, 'c'}, {t_sat, 's'}, {t3jk, 'r'}};
constexpr Step kCST[] = {{t3cd, 'c'}, {t_sat, 's'}};
constexpr Step kCT[] = {{t_sat, 'c'}};

// From the highest pressure down; the last band takes every lower pressure.
constexpr Band kBands[] = {
    {40.0, kAB, 'b'},
    {25.0, kCDEF, 'f'},
    {23.5, kCGHIJK, 'k'},
    {23.0, kCLHIJK, 'k'},
    {22.5, kCLMNOPJK, 'k'},
    {22.11, kCQUVWXRK, 'k'},
    {kCriticalPressure, kCQUYZXRK, 'k'},
    {kPuvSat, kCQUYsatZXRK, 'k'},
    {kPwxSat, kCQUsatZXRK, 'k'},
    {kPsat643, kCQUsatXRK, 'k'},
    {20.5, kCSRK, 'k'},
    {kP3cd, kCST, 't'},
    {-std::numeric_limits<double>::infinity(), kCT, 't'},
};

// The band that holds p; a NaN pressure satisfies no comparison and falls to
// the last band, whose saturation temperature then makes the result NaN.
const Band& band_of(double p) {
  for (const Band& band : kBands) {
    if (p > band.p_above) return band;
  }
  return kBands[std::size(kBands) - 1];
}

}  // namespace

char region3_subregion(double p, double T) {
  const Band& band = band_of(p);
  for (const Step& step : band.steps) {
    if (T <= step.upper_temperature(p)) return step.subregion;
  }
  return band.above_last_step;
}

double region3_specific_volume_backward(double p, double T) {
  const char subregion = region3_subregion(p, T);
  return kSubregions[static_cast<std::size_t>(subregion - 'a')].volume(p, T);
}

}  // namespace if97
