// The values the sweep feeds to every entry: one pool per argument type.
// Real arguments get the special doubles, every range limit and the limit
// ±1 ulp, and values drawn inside and outside each range; integers and texts
// get their hostile values. Every entry draws from the same pools, whatever
// its arguments mean, so a limit of one quantity lands in the place of
// another too.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace tulkvr6::sweep {

struct Range {
  const char* what;
  double low;
  double high;
};

// The limits of the library's ranges, in its units (bar, °C, kg/m^3,
// kJ/kg): every row of its table of ranges, and the few limits of entry
// checks that lie outside it.
std::vector<Range> library_ranges();

struct Pools {
  std::vector<double> reals;  // the special doubles and the limits first, then the random values
  std::size_t fixed_reals = 0;
  std::vector<int> integers;
  std::vector<std::string> texts;
};

// Deterministic for a given generator state; `random_per_range` values are
// drawn inside each range and as many outside it.
Pools make_pools(const std::vector<Range>& ranges, std::mt19937_64& generator,
                 int random_per_range);

}  // namespace tulkvr6::sweep
