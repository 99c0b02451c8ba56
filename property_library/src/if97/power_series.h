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
      for (int k = 2; k <= Hi; ++k) at(k) = at(k / 2) * at(k - k / 2);
    }
    if constexpr (Lo <= -1) {
      at(-1) = 1.0 / x;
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
  // A negative exponent e needs e - 2 for the second derivative.
  return lowest < 0 ? lowest - 2 : 0;
}

template <std::size_t N>
consteval int highest_power(const std::array<Term, N>& terms, int Term::*exponent) {
  int highest = 0;
  for (const Term& t : terms) highest = std::max(highest, t.*exponent);
  return highest;
}

// x^(e - d) where the derivative factor vanishes for e in [0, d): the lookup
// then falls back to x^e, which is finite, so 0 * x^e stays 0 even at x = 0.
template <class Table>
double shifted_power(const Table& table, int e, int d) {
  return (e >= 0 && e < d) ? table[e] : table[e - d];
}

}  // namespace series_detail

template <const auto& Terms>
SeriesDerivatives evaluate_series(double x, double y) {
  using series_detail::highest_power;
  using series_detail::lowest_power;
  using series_detail::shifted_power;
  const PowerTable<lowest_power(Terms, &Term::I), highest_power(Terms, &Term::I)> xp(x);
  const PowerTable<lowest_power(Terms, &Term::J), highest_power(Terms, &Term::J)> yp(y);

  SeriesDerivatives d;
  for (const Term& t : Terms) {
    const double i = t.I;
    const double j = t.J;
    const double x0 = xp[t.I];
    const double x1 = shifted_power(xp, t.I, 1);
    const double x2 = shifted_power(xp, t.I, 2);
    const double y0 = yp[t.J];
    const double y1 = shifted_power(yp, t.J, 1);
    const double y2 = shifted_power(yp, t.J, 2);
    d.f += t.n * x0 * y0;
    d.f_x += t.n * i * x1 * y0;
    d.f_y += t.n * j * x0 * y1;
    d.f_xx += t.n * i * (i - 1.0) * x2 * y0;
    d.f_yy += t.n * j * (j - 1.0) * x0 * y2;
    d.f_xy += t.n * i * j * x1 * y1;
  }
  return d;
}

}  // namespace if97
