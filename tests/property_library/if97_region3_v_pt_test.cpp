// The region-3 backward equations v(p, T): the check points that the IAPWS
// release prints for every subregion, and the seams between subregions.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "if97/if97.h"
#include "if97/backward/region3_v_pt.h"

namespace {

struct CheckPoint {
  double p;  // MPa
  double T;  // K
  char subregion;
  double v;  // m^3/kg, the backward equation's own printed value
};

// Two points per subregion, as printed with the release.
constexpr CheckPoint kCheckPoints[] = {
    {50.0, 630.0, 'a', 1.470853100e-3},   {80.0, 670.0, 'a', 1.503831359e-3},
    {50.0, 710.0, 'b', 2.204728587e-3},   {80.0, 750.0, 'b', 1.973692940e-3},
    {20.0, 630.0, 'c', 1.761696406e-3},   {30.0, 650.0, 'c', 1.819560617e-3},
    {26.0, 656.0, 'd', 2.245587720e-3},   {30.0, 670.0, 'd', 2.506897702e-3},
    {26.0, 661.0, 'e', 2.970225962e-3},   {30.0, 675.0, 'e', 3.004627086e-3},
    {26.0, 671.0, 'f', 5.019029401e-3},   {30.0, 690.0, 'f', 4.656470142e-3},
    {23.6, 649.0, 'g', 2.163198378e-3},   {24.0, 650.0, 'g', 2.166044161e-3},
    {23.6, 652.0, 'h', 2.651081407e-3},   {24.0, 654.0, 'h', 2.967802335e-3},
    {23.6, 653.0, 'i', 3.273916816e-3},   {24.0, 655.0, 'i', 3.550329864e-3},
    {23.5, 655.0, 'j', 4.545001142e-3},   {24.0, 660.0, 'j', 5.100267704e-3},
    {23.0, 660.0, 'k', 6.109525997e-3},   {24.0, 670.0, 'k', 6.427325645e-3},
    {22.6, 646.0, 'l', 2.117860851e-3},   {23.0, 646.0, 'l', 2.062374674e-3},
    {22.6, 648.6, 'm', 2.533063780e-3},   {22.8, 649.3, 'm', 2.572971781e-3},
    {22.6, 649.0, 'n', 2.923432711e-3},   {22.8, 649.7, 'n', 2.913311494e-3},
    {22.6, 649.1, 'o', 3.131208996e-3},   {22.8, 649.9, 'o', 3.221160278e-3},
    {22.6, 649.4, 'p', 3.715596186e-3},   {22.8, 650.2, 'p', 3.664754790e-3},
    {21.1, 640.0, 'q', 1.970999272e-3},   {21.8, 643.0, 'q', 2.043919161e-3},
    {21.1, 644.0, 'r', 5.251009921e-3},   {21.8, 648.0, 'r', 5.256844741e-3},
    {19.1, 635.0, 's', 1.932829079e-3},   {20.0, 638.0, 's', 1.985387227e-3},
    {17.0, 626.0, 't', 8.483262001e-3},   {20.0, 640.0, 't', 6.227528101e-3},
    {21.5, 644.6, 'u', 2.268366647e-3},   {22.0, 646.1, 'u', 2.296350553e-3},
    {22.5, 648.6, 'v', 2.832373260e-3},   {22.3, 647.9, 'v', 2.811424405e-3},
    {22.15, 647.5, 'w', 3.694032281e-3},  {22.3, 648.1, 'w', 3.622226305e-3},
    {22.11, 648.0, 'x', 4.528072649e-3},  {22.3, 649.0, 'x', 4.556905799e-3},
    {22.0, 646.84, 'y', 2.698354719e-3},  {22.064, 647.05, 'y', 2.717655648e-3},
    {22.0, 646.89, 'z', 3.798732962e-3},  {22.064, 647.15, 'z', 3.701940010e-3},
};

// Every printed volume has ten significant digits, x.xxxxxxxxx e-3 m^3/kg.
// One unit of the last digit, not half: the equation gives 3.70194000948e-3
// at 22.064 MPa and 647.15 K, where the release prints 3.701940010e-3.
constexpr double kLastPrintedDigit = 1e-12;

std::string where(double p, double T) {
  return "p = " + std::to_string(p) + " MPa, T = " + std::to_string(T) + " K";
}

TEST(Region3VolumeBackward, ReproducesTheReleaseCheckPoints) {
  for (const CheckPoint& point : kCheckPoints) {
    SCOPED_TRACE(where(point.p, point.T));
    EXPECT_EQ(if97::region3_subregion(point.p, point.T), point.subregion);
    const double v = if97::region3_specific_volume_backward(point.p, point.T);
    EXPECT_NEAR(v, point.v, kLastPrintedDigit);
  }
}

// Where two subregions meet, their equations describe the same fluid and
// must nearly agree. Each equation of a to t stays within 1e-5 of the basic
// equation, so two of them differ by at most twice that; the near-critical
// equations u to z are looser, and the release's own check values depart
// from the basic equation by up to 1.5 % next to the critical point. Only on
// the saturation line does v jump for real, from liquid to vapour.
double seam_tolerance(char one, char other) {
  const auto near_critical = [](char s) { return s >= 'u'; };
  return near_critical(one) || near_critical(other) ? 3e-2 : 2e-5;
}

bool on_saturation_line(double p, double T) {
  return p < if97::kCriticalPressure && std::fabs(T - if97::saturation_temperature(p)) < 1e-6;
}

// Walks a line (p, T)(s) for s in [from, to], finds each change of subregion
// by bisection and checks the jump of v across it; returns the subregions
// met on the way.
std::set<char> walk_and_check_seams(const std::function<std::pair<double, double>(double)>& line,
                                    double from, double to, double step) {
  const auto subregion_at = [&](double s) {
    const auto [p, T] = line(s);
    return if97::region3_subregion(p, T);
  };
  std::set<char> met;
  double s_before = from;
  char before = subregion_at(from);
  met.insert(before);
  for (double s = from + step; s <= to; s += step) {
    const char here = subregion_at(s);
    met.insert(here);
    if (here != before) {
      double lo = s_before;
      double hi = s;
      for (int k = 0; k < 64; ++k) {
        const double mid = 0.5 * (lo + hi);
        (subregion_at(mid) == before ? lo : hi) = mid;
      }
      const char after = subregion_at(hi);
      const auto [p_lo, T_lo] = line(lo);
      const auto [p_hi, T_hi] = line(hi);
      if (!on_saturation_line(p_lo, T_lo)) {
        const double v_lo = if97::region3_specific_volume_backward(p_lo, T_lo);
        const double v_hi = if97::region3_specific_volume_backward(p_hi, T_hi);
        EXPECT_LE(std::fabs(v_hi - v_lo) / v_lo, seam_tolerance(before, after))
            << before << "|" << after << " at " << where(p_lo, T_lo);
      }
    }
    before = here;
    s_before = s;
  }
  return met;
}

// Isobars cross the boundary equations T3xy(p) and the saturation line;
// isotherms cross the pressures at which one set of subregions hands over
// to the next. Between them every subregion is reached.
TEST(Region3VolumeBackward, SubregionsMeetWithoutJumpsAndAllAreReached) {
  std::set<char> met;
  const auto isobar = [&](double p, double step) {
    const auto line = [p](double T) { return std::pair{p, T}; };
    met.merge(walk_and_check_seams(line, 623.15, if97::b23_temperature(p), step));
  };
  const auto isotherm = [&](double T, double step) {
    const auto line = [T](double p) { return std::pair{p, T}; };
    met.merge(walk_and_check_seams(line, if97::b23_pressure(T), 100.0, step));
  };
  for (double p = 16.6; p < 26.0; p += 0.01) isobar(p, 0.01);
  for (double p = 26.0; p <= 100.0; p += 1.0) isobar(p, 0.05);
  for (double T = 623.5; T < 660.0; T += 0.1) isotherm(T, 0.001);
  for (double T = 660.0; T <= 863.0; T += 1.0) isotherm(T, 0.01);

  std::set<char> all;
  for (char s = 'a'; s <= 'z'; ++s) all.insert(s);
  EXPECT_EQ(met, all);
}

}  // namespace
