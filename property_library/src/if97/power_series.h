// Double power series sum n * x^I * y^J with its first and second partial
// derivatives, evaluated in one pass over the coefficient table. The powers
// of x and y are computed once per call into small tables, so no term calls
// std::pow.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace if97 {

// One term of an IF97 power series.
struct Term {
  int I;
  int J;
  double n;
};

// The series value f and its partial derivatives in the series variables.
struct SeriesDerivatives {
  double f = 0.0;
  double f_x = 0.0;
  double f_y = 0.0;
  double f_xx = 0.0;
  double f_yy = 0.0;
  double f_xy = 0.0;
};

// x^k for every k in [Lo, Hi]. Each power is the product of two halves, so
// the multiplications form a shallow tree instead of one long dependency
// chain.
template <int Lo, int Hi>
class PowerTable {
  static_assert(Lo <= 0 && Hi >= 0);

 public:
  explicit PowerTable(double x) {
    at(0) = 1.0;
    if constexpr (Hi >= 1) {
      at(1) = x;
#pragma GCC unroll 128
      for (int k = 2; k <= Hi; ++k) at(k) = at(k / 2) * at(k - k / 2);
    }
    if constexpr (Lo <= -1) {
      at(-1) = 1.0 / x;
#pragma GCC unroll 128
      for (int k = -2; k >= Lo; --k) at(k) = at(k / 2) * at(k - k / 2);
    }
  }

  double operator[](int k) const { return values_[index(k)]; }

 private:
  static std::size_t index(int k) { return static_cast<std::size_t>(k - Lo); }
  double& at(int k) { return values_[index(k)]; }

  std::array<double, static_cast<std::size_t>(Hi - Lo) + 1> values_{};
};

namespace series_detail {

template <std::size_t N>
consteval int lowest_power(const std::array<Term, N>& terms, int Term::*exponent) {
  int lowest = 0;
  for (const Term& t : terms) lowest = std::min(lowest, t.*exponent);
  return lowest;
}

template <std::size_t N>
consteval int highest_power(const std::array<Term, N>& terms, int Term::*exponent) {
  int highest = 0;
  for (const Term& t : terms) highest = std::max(highest, t.*exponent);
  return highest;
}

// d^D/dz^D of z^E is E (E - 1) ... z^(E - D): the factor, and z^(E - D)
// from the table of z^E. Only used where z = 0, so negative exponents give
// the infinities they should.
template <int E, int D, class Table>
double lowered_power(const Table& table, double z) {
  if constexpr (E >= D) {
    return table[E - D];
  } else if constexpr (E >= 0) {
    return 0.0;  // the factor E (E - 1) ... vanishes
  } else if constexpr (D == 1) {
    return table[E] / z;
  } else {
    return table[E] / (z * z);
  }
}

template <const auto& Terms, std::size_t K, class XTable, class YTable>
[[gnu::always_inline]] inline void add_term_directly(const XTable& xp, const YTable& yp, double x,
                                                     double y, SeriesDerivatives& d) {
  constexpr Term t = Terms[K];
  constexpr double i = t.I;
  constexpr double j = t.J;
  const double x0 = xp[t.I];
  const double y0 = yp[t.J];
  const double x1 = lowered_power<t.I, 1>(xp, x);
  const double y1 = lowered_power<t.J, 1>(yp, y);
  d.f += t.n * x0 * y0;
  d.f_x += t.n * i * x1 * y0;
  d.f_y += t.n * j * x0 * y1;
  d.f_xx += t.n * i * (i - 1.0) * lowered_power<t.I, 2>(xp, x) * y0;
  d.f_yy += t.n * j * (j - 1.0) * x0 * lowered_power<t.J, 2>(yp, y);
  d.f_xy += t.n * i * j * x1 * y1;
}

// The derivatives term by term, valid everywhere, for the rare point where
// a series variable is exactly zero.
template <const auto& Terms>
[[gnu::cold, gnu::noinline]] SeriesDerivatives sum_derivatives_directly(double x, double y) {
  const PowerTable<lowest_power(Terms, &Term::I), highest_power(Terms, &Term::I)> xp(x);
  const PowerTable<lowest_power(Terms, &Term::J), highest_power(Terms, &Term::J)> yp(y);
  SeriesDerivatives d;
  [&]<std::size_t... K>(std::index_sequence<K...>) {
    (add_term_directly<Terms, K>(xp, yp, x, y, d), ...);
  }(std::make_index_sequence<Terms.size()>{});
  return d;
}

// The terms form runs of equal I (the tables are ordered by I); each run is
// summed as x^I times a series in y alone.
template <const auto& Terms>
consteval std::size_t run_count() {
  std::size_t runs = 0;
  for (std::size_t k = 0; k < Terms.size(); ++k) {
    if (k == 0 || Terms[k].I != Terms[k - 1].I) ++runs;
  }
  return runs;
}

template <const auto& Terms>
consteval std::array<std::size_t, run_count<Terms>() + 1> run_starts() {
  std::array<std::size_t, run_count<Terms>() + 1> starts{};
  std::size_t run = 0;
  for (std::size_t k = 0; k < Terms.size(); ++k) {
    if (k == 0 || Terms[k].I != Terms[k - 1].I) starts[run++] = k;
  }
  starts[run] = Terms.size();
  return starts;
}

// Sums of the six derivatives before the division by powers of x and y:
// f, I f, J f, I (I - 1) f, J (J - 1) f, I J f, term by term.
struct ScaledSums {
  double f = 0.0, i = 0.0, j = 0.0, ii = 0.0, jj = 0.0, ij = 0.0;
};

// One run of equal I: the y-series and its J-weighted sums, then x^I and
// the I factors once for the run. Every index and factor is a constant.
template <const auto& Terms, std::size_t Run, class XTable, class YTable>
[[gnu::always_inline]] inline void add_run(const XTable& xp, const YTable& yp, ScaledSums& sums) {
  constexpr auto starts = run_starts<Terms>();
  constexpr std::size_t first = starts[Run];
  constexpr int I = Terms[first].I;
  constexpr double i = I;
  double y0 = 0.0, yj = 0.0, yjj = 0.0;
  [&]<std::size_t... K>(std::index_sequence<K...>) {
    ((y0 += Terms[first + K].n * yp[Terms[first + K].J],
      yj += Terms[first + K].n * Terms[first + K].J * yp[Terms[first + K].J],
      yjj += Terms[first + K].n * Terms[first + K].J * (Terms[first + K].J - 1.0) *
             yp[Terms[first + K].J]),
     ...);
  }(std::make_index_sequence<starts[Run + 1] - first>{});
  const double x_i = xp[I];
  const double f = x_i * y0;
  const double fj = x_i * yj;
  sums.f += f;
  sums.i += i * f;
  sums.ii += i * (i - 1.0) * f;
  sums.j += fj;
  sums.ij += i * fj;
  sums.jj += x_i * yjj;
}

}  // namespace series_detail

// Each term's derivatives are the term times I / x, I (I - 1) / x^2, J / y,
// J (J - 1) / y^2 and I J / (x y): the sums carry only the integer factors
// and are divided by powers of x and y once at the end.
template <const auto& Terms>
SeriesDerivatives evaluate_series(double x, double y) {
  using namespace series_detail;
  if (x == 0.0 || y == 0.0) return sum_derivatives_directly<Terms>(x, y);
  const PowerTable<lowest_power(Terms, &Term::I), highest_power(Terms, &Term::I)> xp(x);
  const PowerTable<lowest_power(Terms, &Term::J), highest_power(Terms, &Term::J)> yp(y);

  ScaledSums sums;
  [&]<std::size_t... Run>(std::index_sequence<Run...>) {
    (add_run<Terms, Run>(xp, yp, sums), ...);
  }(std::make_index_sequence<run_count<Terms>()>{});
  const double rx = 1.0 / x;
  const double ry = 1.0 / y;
  return SeriesDerivatives{sums.f,           sums.i * rx,       sums.j * ry,
                           sums.ii * rx * rx, sums.jj * ry * ry, sums.ij * rx * ry};
}

}  // namespace if97
