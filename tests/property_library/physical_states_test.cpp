// The (p, t) entries skip two tests where the equation is known to give a
// physical state (water/states.h): the test that the volume is positive and
// the stability test, (dv/dp)_T < 0, of the codes that need one. These scans
// are what that knowledge rests on: every such domain, densely, and along
// its edges and the boundaries of the regions. The rectangles that do not
// qualify show why, by a state that fails.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "if97/if97.h"
#include "if97/region_finder.h"
#include "water/ranges.h"
#include "water/states.h"

namespace tulkvr6::water {
namespace {

using validity::to_library_units;
using validity::Variable;

struct Domain {
  double t_low, t_high;  // degrees C
  double p_high;         // bar; pressures from p_high * 1e-12 up
};

Domain domain_of(Equation equation) {
  const Rectangle r = rectangle_of(equation);
  return {to_library_units(Variable::temperature, r.temperatures.low),
          to_library_units(Variable::temperature, r.temperatures.high),
          to_library_units(Variable::pressure, r.pressures.high)};
}

// Calls visit(p_bar, t_celsius) on a grid over the domain (pressures
// logarithmic over twelve decades, then linear), along its four edges, and
// on both sides of the saturation line and of B23 within it.
void scan(const Domain& d, const std::function<void(double, double)>& visit) {
  constexpr int kT = 500, kP = 700, kEdge = 20000;
  const auto pressure = [&](int j, int n) {
    return j < n / 2 ? d.p_high * std::pow(10.0, -12.0 + 24.0 * j / n)
                     : d.p_high * (j - n / 2 + 1) / (n - n / 2);
  };
  for (int i = 0; i <= kT; ++i) {
    const double t = d.t_low + (d.t_high - d.t_low) * i / kT;
    for (int j = 0; j < kP; ++j) visit(pressure(j, kP), t);
  }
  for (int k = 0; k <= kEdge; ++k) {
    const double t = d.t_low + (d.t_high - d.t_low) * k / kEdge;
    visit(d.p_high, t);
    visit(d.p_high * 1e-12, t);
    const double T = t + 273.15;
    for (double factor : {1.0 - 1e-9, 1.0 + 1e-9}) {
      if (T <= if97::kCriticalTemperature) visit(10.0 * if97::saturation_pressure(T) * factor, t);
      if (T >= if97::kRegion13Temperature && T <= if97::kB23MaxTemperature) {
        visit(10.0 * if97::b23_pressure(T) * factor, t);
      }
    }
  }
  for (int k = 0; k < kEdge; ++k) {
    visit(pressure(k, kEdge), d.t_low);
    visit(pressure(k, kEdge), d.t_high);
  }
}

struct Findings {
  long states = 0, not_positive = 0, unstable = 0;
};

template <Equation E>
void record(Findings& f, double p_bar, double t_celsius) {
  const if97::State s = basic_state<if97::Order::second, E>(p_bar, t_celsius);
  ++f.states;
  if (!(s.v > 0.0)) ++f.not_positive;
  if (!(s.dv_dp_T < 0.0)) ++f.unstable;
}

template <Equation E>
Findings scan_rectangle() {
  Findings f;
  const Domain d = domain_of(E);
  scan(d, [&](double p, double t) {
    if (p <= d.p_high) record<E>(f, p, t);
  });
  return f;
}

TEST(PhysicalStates, RectanglesOfRegionOneAndFive) {
  static_assert(physical_throughout_rectangle(Equation::region1) &&
                physical_throughout_rectangle(Equation::region5));
  for (const Findings& f : {scan_rectangle<Equation::region1>(), scan_rectangle<Equation::region5>()}) {
    EXPECT_GT(f.states, 400000);
    EXPECT_EQ(f.not_positive, 0);
    EXPECT_EQ(f.unstable, 0);
  }
}

TEST(PhysicalStates, NotTheRectanglesOfTheVapourEquations) {
  static_assert(!physical_throughout_rectangle(Equation::region2) &&
                !physical_throughout_rectangle(Equation::metastable));
  EXPECT_GT(scan_rectangle<Equation::region2>().not_positive, 0);
  EXPECT_GT(scan_rectangle<Equation::metastable>().not_positive, 0);
}

TEST(PhysicalStates, EachGibbsRegionInItsOwnRegion) {
  Findings found[3];
  const auto visit = [&](double p_bar, double t_celsius) {
    switch (if97::find_region_p_T(p_bar / 10.0, t_celsius + 273.15)) {
      case 1: record<Equation::region1>(found[0], p_bar, t_celsius); break;
      case 2: record<Equation::region2>(found[1], p_bar, t_celsius); break;
      case 5: record<Equation::region5>(found[2], p_bar, t_celsius); break;
      default: break;
    }
  };
  scan(domain_of(Equation::region1), visit);
  scan(domain_of(Equation::region2), visit);
  scan(domain_of(Equation::region5), visit);
  for (const Findings& f : found) {
    EXPECT_GT(f.states, 100000);
    EXPECT_EQ(f.not_positive, 0);
    EXPECT_EQ(f.unstable, 0);
  }
}

}  // namespace
}  // namespace tulkvr6::water
