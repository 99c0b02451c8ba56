#include "sweep_inputs.h"

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "ranges/range_table.h"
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
  std::vector<Range> ranges;
  for (const validity::Range& row : validity::kRanges) {
    ranges.push_back({row.name, validity::to_library_units(row.variable, row.low),
                      validity::to_library_units(row.variable, row.high)});
  }
  // Limits of the entries' own checks, outside the table of equations: the
  // B2bc line's enthalpies are its pressure limits put through the line.
  const validity::Range& b2bc = validity::range(validity::b2bc, validity::pressure);
  const double lowest_bar = validity::to_library_units(b2bc.variable, b2bc.low);
  const double highest_bar = validity::to_library_units(b2bc.variable, b2bc.high);
  ranges.push_back({"enthalpy of the B2bc line", line_value("kvrH2B2CP", lowest_bar),
                    line_value("kvrH2B2CP", highest_bar)});
  ranges.push_back({"vapour fraction", 0.0, 1.0});
  ranges.push_back({"critical density", 322.0, 322.0});
  ranges.push_back({"absolute zero in degrees Celsius", -273.15, -273.15});
  return ranges;
}

Pools make_pools(const std::vector<Range>& ranges, std::mt19937_64& generator,
                 int random_per_range) {
  using limits = std::numeric_limits<double>;
  Pools pools;
  pools.reals = {0.0,          -0.0,          limits::denorm_min(), -limits::denorm_min(),
                 1e-310,       -1e-310,       limits::min(),        limits::max(),
                 -limits::max(), limits::infinity(), -limits::infinity(), limits::quiet_NaN(),
                 -1.0,         1e-306,        1e300,                -1e300};
  // Many ranges share a limit (0, 1000 bar, 800 °C ...): each value once.
  std::set<std::uint64_t> taken;
  for (double special : pools.reals) taken.insert(std::bit_cast<std::uint64_t>(special));
  for (const Range& range : ranges) {
    for (double limit : {range.low, range.high}) {
      for (double value : {limit, std::nextafter(limit, -limits::infinity()),
                           std::nextafter(limit, limits::infinity())}) {
        if (taken.insert(std::bit_cast<std::uint64_t>(value)).second) pools.reals.push_back(value);
      }
    }
  }
  pools.fixed_reals = pools.reals.size();
  for (const Range& range : ranges) {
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
