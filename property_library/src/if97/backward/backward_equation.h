// The one form of every backward and boundary equation of IF97 and its
// supplementary releases: a row of data (how each argument is reduced and
// shifted, how the sum gives the result) and a table of terms n, I, J,
// evaluated by evaluate_backward(). The releases print all of them as
//
//   result / result* = F( sum n * x^I * y^J ),
//   x = (shift_x + sign_x * r)^(1/root_x), r = a / a*, a* / a or ln(a / a*),
//   y likewise from b,
//
// with F the identity, an integer power (^4, ^-1) or exp. The sum is the
// forward code's power series (power_series.h), value only, so the powers of
// x and y come from the same precomputed chains and no term calls pow().
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <type_traits>

#include "if97/evaluation/power_series.h"

namespace if97 {

// How one argument a becomes a series variable.
struct BackwardArgument {
  double star = 1.0;         // reducing value, in the release's unit
  double shift = 0.0;        // added after reducing (the release's +- a)
  double sign = 1.0;         // -1 where the release writes (shift - a/a*)
  bool reciprocal = false;   // the release reduces as a*/a
  bool logarithm = false;    // the release takes ln(a/a*) (region-3 subregion boundaries)
  int root = 1;              // 1, 2 or 4: the release raises the shifted value to 1/root
};

// How the sum becomes the result.
struct BackwardResult {
  double star = 1.0;  // reducing value of the result
  int power = 1;      // result/star = sum^power (1, 4, -1 ...)
  bool exponential = false;  // result/star = exp(sum) instead
};

// One equation: its arguments, its result, and (in its type) its terms,
// which the series needs as a compile-time table.
template <const auto& Terms>
struct BackwardEquation {
  BackwardArgument x;
  BackwardArgument y;
  BackwardResult result;
  static constexpr const auto& terms = Terms;
};

// A term whose exponent I the release prints as a fraction (multiples of
// 1/root of the argument): in_root_steps() turns I into whole steps of the
// rooted variable, so that the table keeps the printed exponents.
struct FractionalTerm {
  double I;
  int J;
  double n;
};

template <std::size_t N>
consteval std::array<Term, N> in_root_steps(const std::array<FractionalTerm, N>& printed,
                                            int root) {
  std::array<Term, N> terms{};
  for (std::size_t k = 0; k < N; ++k) {
    const double steps = printed[k].I * root;
    const int whole = static_cast<int>(steps < 0 ? steps - 0.5 : steps + 0.5);
    if (whole != steps) throw "an exponent is no multiple of 1/root";
    terms[k] = Term{whole, printed[k].J, printed[k].n};
  }
  return terms;
}

namespace backward_detail {

[[gnu::always_inline]] inline double reduced(const BackwardArgument& arg, double a) {
  const double ratio = arg.reciprocal ? arg.star / a : a / arg.star;
  const double shifted = arg.shift + arg.sign * (arg.logarithm ? std::log(ratio) : ratio);
  if (arg.root == 1) return shifted;
  if (arg.root == 2) return std::sqrt(shifted);
  if (arg.root == 4) return std::sqrt(std::sqrt(shifted));
  return std::pow(shifted, 1.0 / arg.root);
}

inline double integer_power(double x, int exponent) {
  double result = 1.0;
  for (int k = 0; k < (exponent < 0 ? -exponent : exponent); ++k) result *= x;
  return exponent < 0 ? 1.0 / result : result;
}

inline constexpr Wanted kValueOnly{true, false, false, false, false, false};

}  // namespace backward_detail

// The equation E at its two arguments (a for x, b for y). Every field of E
// is a constant, so the branches on root, power and form fold away.
template <const auto& E>
[[gnu::always_inline]] inline double evaluate_backward(double a, double b) {
  using namespace backward_detail;
  constexpr const auto& terms = std::remove_cvref_t<decltype(E)>::terms;
  const double sum = evaluate_series<terms, kValueOnly>(reduced(E.x, a), reduced(E.y, b)).f;
  if constexpr (E.result.exponential) return E.result.star * std::exp(sum);
  return E.result.star * integer_power(sum, E.result.power);
}

// Equations of one argument, which the release writes with both x and y
// made from it (or with J = 0 throughout).
template <const auto& E>
[[gnu::always_inline]] inline double evaluate_backward(double a) {
  return evaluate_backward<E>(a, a);
}

}  // namespace if97
