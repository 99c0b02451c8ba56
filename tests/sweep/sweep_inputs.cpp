#include "sweep_inputs.h"

#include <climits>
#include <cmath>
#include <limits>

#include "exports/export_row.h"
#include "sweep_calls.h"

namespace tulkvr6::sweep {

namespace {

double line_value(const char* name, double argument) {
  Arguments arguments;
  arguments.reals[0] = argument;
  return call(row_named(name), arguments).value;
}

}  // namespace

std::vector<Range> library_ranges() {
  const double b2bc_lowest_bar = 65.46699678;
  return {
      {"pressure of IF97", 0.0, 1000.0},
      {"temperature of regions 1 to 3", 0.0, 800.0},
      {"temperature of region 5", 800.0, 2000.0},
      {"pressure of region 5", 0.0, 500.0},
      {"temperature of region 3", 350.0, 590.0},
      {"pressure of the B23 line", line_value("kvrP23T", 350.0), line_value("kvrP23T", 590.0)},
      {"saturation temperature", 0.0, 373.946},
      {"saturation pressure", 0.00611213, 220.64},
      {"pressure of the metastable-vapour equation", 0.0, 100.0},
      {"pressure of the B2bc line", b2bc_lowest_bar, 1000.0},
      {"enthalpy of the B2bc line", line_value("kvrH2B2CP", b2bc_lowest_bar),
       line_value("kvrH2B2CP", 1000.0)},
      {"vapour fraction", 0.0, 1.0},
      {"critical density", 322.0, 322.0},
      {"absolute zero in degrees Celsius", -273.15, -273.15},
  };
}

Pools make_pools(const std::vector<Range>& ranges, std::mt19937_64& generator,
                 int random_per_range) {
  using limits = std::numeric_limits<double>;
  Pools pools;
  pools.reals = {0.0,          -0.0,          limits::denorm_min(), -limits::denorm_min(),
                 1e-310,       -1e-310,       limits::min(),        limits::max(),
                 -limits::max(), limits::infinity(), -limits::infinity(), limits::quiet_NaN(),
                 -1.0,         1e-306,        1e300,                -1e300};
  for (const Range& range : ranges) {
    for (double limit : {range.low, range.high}) {
      pools.reals.push_back(limit);
      pools.reals.push_back(std::nextafter(limit, -limits::infinity()));
      pools.reals.push_back(std::nextafter(limit, limits::infinity()));
    }
    const double span = std::max(range.high - range.low, 1.0);
    std::uniform_real_distribution<double> inside(range.low, range.low + span);
    std::uniform_real_distribution<double> beyond(0.0, 2.0 * span);
    for (int k = 0; k < random_per_range; ++k) {
      pools.reals.push_back(inside(generator));
      pools.reals.push_back(k % 2 == 0 ? range.low - beyond(generator) : range.high + beyond(generator));
    }
  }
  pools.integers = {0, 1, 2, 5, 7, 100, -1, INT_MIN, INT_MAX};
  pools.texts = {"",
                 "H2O",
                 "N2",
                 "N2:0.79 O2:0.21",
                 "%s%n%s%n%x%p",
                 "\xff\xfe\xc3\x28\x80",
                 "\t\r\n\x01\x7f",
                 std::string(70000, 'A')};
  return pools;
}

}  // namespace tulkvr6::sweep
