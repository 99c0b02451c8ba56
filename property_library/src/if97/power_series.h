// Double power series sum n * x^I * y^J with its first and second partial
// derivatives, evaluated in one pass over the coefficient table. The powers
// of x and y are computed once per call into small tables, so no term calls
// std::pow.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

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

// d^k/dz^k of z^e is e (e - 1) ... z^(e - k): the factor, and z^(e - k)
// from the table of z^e. Only used where z = 0, so negative exponents give
// the infinities they should.
template <class Table>
double lowered_power(const Table& table, int e, int k, double z) {
  if (e >= k) return table[e - k];
  if (e >= 0) return 0.0;  // the factor e (e - 1) ... vanishes
  return k == 1 ? table[e] / z : table[e] / (z * z);
}

// The derivatives term by term, valid everywhere, for the rare point where
// a series variable is exactly zero.
template <const auto& Terms, class XTable, class YTable>
SeriesDerivatives sum_derivatives_directly(const XTable& xp, const YTable& yp, double x, double y) {
  SeriesDerivatives d;
  for (const Term& t : Terms) {
    const double i = t.I;
    const double j = t.J;
    const double x0 = xp[t.I];
    const double y0 = yp[t.J];
    const double x1 = lowered_power(xp, t.I, 1, x);
    const double y1 = lowered_power(yp, t.J, 1, y);
    d.f += t.n * x0 * y0;
    d.f_x += t.n * i * x1 * y0;
    d.f_y += t.n * j * x0 * y1;
    d.f_xx += t.n * i * (i - 1.0) * lowered_power(xp, t.I, 2, x) * y0;
    d.f_yy += t.n * j * (j - 1.0) * x0 * lowered_power(yp, t.J, 2, y);
    d.f_xy += t.n * i * j * x1 * y1;
  }
  return d;
}

}  // namespace series_detail

// Each term a = n x^I y^J is computed once; its derivatives are a times
// I / x, I (I - 1) / x^2, J / y, J (J - 1) / y^2 and I J / (x y), so the
// sums carry only the integer factors and the division by powers of x and
// y is done once at the end.
template <const auto& Terms>
SeriesDerivatives evaluate_series(double x, double y) {
  using series_detail::highest_power;
  using series_detail::lowest_power;
  const PowerTable<lowest_power(Terms, &Term::I), highest_power(Terms, &Term::I)> xp(x);
  const PowerTable<lowest_power(Terms, &Term::J), highest_power(Terms, &Term::J)> yp(y);
  if (x == 0.0 || y == 0.0) return series_detail::sum_derivatives_directly<Terms>(xp, yp, x, y);

  double f = 0.0, fi = 0.0, fj = 0.0, fii = 0.0, fjj = 0.0, fij = 0.0;
#pragma GCC unroll 64
  for (const Term& t : Terms) {
    const double i = t.I;
    const double j = t.J;
    const double a = t.n * xp[t.I] * yp[t.J];
    f += a;
    fi += i * a;
    fj += j * a;
    fii += i * (i - 1.0) * a;
    fjj += j * (j - 1.0) * a;
    fij += i * j * a;
  }
  const double rx = 1.0 / x;
  const double ry = 1.0 / y;
  return SeriesDerivatives{f, fi * rx, fj * ry, fii * rx * rx, fjj * ry * ry, fij * rx * ry};
}

}  // namespace if97
