// Double power series sum n * x^I * y^J with the partial derivatives that a
// caller asks for, up to the second order. The terms are summed in runs of
// equal I: first each run's series in y (once per y), then the runs times
// x^I. Every exponent and integer factor is a compile-time constant, and the
// powers come from one chain of products per variable, so no term calls
// std::pow.
//
// Which equation takes which form:
// - the basic equations (the Gibbs free energy of regions 1, 2, 5 and the
//   Helmholtz free energy of region 3), which need derivatives: these series
//   directly, through evaluate_series() or SeriesInX;
// - every backward and boundary equation of IF97 and its supplementary
//   releases (T(p, h), p(h, s), v(p, T) of region 3 and its subregion
//   boundaries, h'(s), T_sat(h, s), ...), value only: one data row each,
//   evaluate_backward() in backward_equation.h, on these series;
// - the closed forms that are no series (the quadratic boundaries B23 and
//   B2bc, the saturation-pressure equation of region 4, the straight
//   boundary T3ef): their own few lines of algebra.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "if97/evaluation/inline_always.h"
#include "if97/evaluation/power_chain.h"

namespace if97 {

// One term of an IF97 power series.
struct Term {
  int I;
  int J;
  double n;
};

// The series value f and its partial derivatives in the series variables;
// those not asked for are zero.
struct SeriesDerivatives {
  double f = 0.0;
  double f_x = 0.0;
  double f_y = 0.0;
  double f_xx = 0.0;
  double f_yy = 0.0;
  double f_xy = 0.0;
};

// Which of f and its partial derivatives a caller needs.
struct Wanted {
  bool f = false, x = false, y = false, xx = false, yy = false, xy = false;
};

constexpr Wanted operator|(Wanted a, Wanted b) {
  return Wanted{a.f || b.f,   a.x || b.x,   a.y || b.y,
                a.xx || b.xx, a.yy || b.yy, a.xy || b.xy};
}

constexpr bool covers(Wanted outer, Wanted inner) {
  return (outer.f || !inner.f) && (outer.x || !inner.x) && (outer.y || !inner.y) &&
         (outer.xx || !inner.xx) && (outer.yy || !inner.yy) && (outer.xy || !inner.xy);
}

inline constexpr Wanted kUpToFirstDerivatives{true, true, true, false, false, false};
inline constexpr Wanted kUpToSecondDerivatives{true, true, true, true, true, true};

// x^k for every k in [Lo, Hi], for a variable that only runtime indices
// reach. Each power is the product of two halves, so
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
consteval ExponentSet exponents_of(const std::array<Term, N>& terms, int Term::*exponent) {
  ExponentSet set;
  for (const Term& t : terms) {
    set.lo = std::min(set.lo, t.*exponent);
    set.hi = std::max(set.hi, t.*exponent);
  }
  for (const Term& t : terms) set.add(t.*exponent);
  return set;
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

// The terms form runs of equal I (the tables are ordered by I).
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

template <const auto& Terms>
consteval bool any_exponent_but_zero(int Term::*exponent) {
  for (const Term& t : Terms) {
    if (t.*exponent != 0) return true;
  }
  return false;
}

// The first term of a sum is its start value: 0.0 + a is a but for the
// sign of a zero, and it would cost one addition on the sum's chain.
template <bool First, class T>
[[gnu::always_inline]] inline void add_term(T& sum, T term) {
  if constexpr (First) {
    sum = term;
  } else {
    sum += term;
  }
}

// The first run whose I is at least `lowest` (the x-derivatives skip the
// runs whose factor I or I (I - 1) is zero), and within run R the first
// term whose J is at least `lowest`. constexpr, not consteval: one of the
// supported compilers takes no static member as the argument of an
// immediate call; the constexpr variables that take them are evaluated all
// the same.
template <const auto& Terms, std::size_t Runs>
constexpr std::size_t first_run_from(const std::array<std::size_t, Runs + 1>& starts, int lowest) {
  for (std::size_t r = 0; r < Runs; ++r) {
    if (Terms[starts[r]].I >= lowest) return r;
  }
  return Runs;
}
template <const auto& Terms>
constexpr std::size_t first_term_from(std::size_t begin, std::size_t end, int lowest) {
  for (std::size_t k = begin; k < end; ++k) {
    if (Terms[k].J >= lowest || Terms[k].J < 0) return k - begin;
  }
  return end - begin;
}

// Two doubles in one SSE2 register, for sums that run side by side (c0 and
// c1 of a run take the same power of y, and the same power of x later).
using Lanes = double __attribute__((vector_size(16)));

// Calls f.template operator()<K>() for K = 0 .. N - 1, with K a constant;
// f and the expansion are inlined (left to choose, the compiler keeps the
// larger runs as calls), so that every index folds into the code.
template <std::size_t N, class F>
[[gnu::always_inline]] inline void for_each_index(F&& f) {
  [&]<std::size_t... K>(std::index_sequence<K...>) __attribute__((always_inline)) {
    (f.template operator()<K>(), ...);
  }(std::make_index_sequence<N>{});
}

}  // namespace series_detail

// The series at one y, as a series in x alone: for every run of equal I the
// sums c0 = sum n y^J, c1 = sum n J y^J and c2 = sum n J (J-1) y^J, as far
// as the wanted derivatives need them (c1 and c2 are y and y^2 times the
// run's derivatives in y; at() divides once). An iteration in x at fixed y
// (region 3 at fixed T) makes them once and evaluates at() per step.
template <const auto& Terms, Wanted W>
class SeriesInX {
  using Lanes = series_detail::Lanes;
  static constexpr std::size_t kRuns = series_detail::run_count<Terms>();
  static constexpr auto kStarts = series_detail::run_starts<Terms>();
  static constexpr bool kSlope = W.y || W.xy;
  static constexpr bool kCurvature = W.yy;
  // With both second derivatives wanted, c2 is summed beside a second c0
  // (the same products and sums as c0 beside c1), so that the x-pass takes
  // I (I - 1) c0 and c2 with one product: {c0, c2} in one register. Not
  // with f as well (the whole second order): there the x-pass has the sums
  // of c0 in lanes anyway, and pairing them would add work.
  static constexpr bool kPairedCurvatures = W.xx && W.yy && !W.f;
  using C2 = std::conditional_t<kPairedCurvatures, Lanes, double>;
  static constexpr ExponentSet kJ = series_detail::exponents_of(Terms, &Term::J);
  static constexpr ExponentSet kI = series_detail::exponents_of(Terms, &Term::I);
  // y = 0 (or x = 0) needs the term-by-term form where a derivative would
  // divide by the variable, or where a negative power is infinite.
  static constexpr bool kYCanDivideByZero =
      kJ.lo < 0 ||
      ((kSlope || kCurvature) && series_detail::any_exponent_but_zero<Terms>(&Term::J));

 public:
  TULKVR6_INLINE_ALWAYS explicit SeriesInX(double y) {
    if constexpr (kYCanDivideByZero) {
      if (y == 0.0) {
        sum_runs_at_zero(y);
        return;
      }
    }
    sum_runs(y);
  }

  template <Wanted V = W>
  TULKVR6_INLINE_ALWAYS SeriesDerivatives at(double x) const {
    static_assert(covers(W, V), "the runs were summed for fewer derivatives");
    constexpr bool divides = kI.lo < 0 || ((V.x || V.xx || V.xy) &&
                                           series_detail::any_exponent_but_zero<Terms>(&Term::I));
    if constexpr (divides) {
      if (x == 0.0) return at_zero<V>(x);
    }
    const ChainedPowers<kI> xp(x);
    // The sums with c0 and with c1 side by side: one product and one sum
    // serve both, which halves the work in SSE2. Without c1 the lanes would
    // only cost the copies into them: the sums of c0 alone, the same
    // products and sums as the first lane.
    Lanes f_fy = {0.0, 0.0}, fi_fiy = {0.0, 0.0};
    double f0 = 0.0, fi0 = 0.0, fii = 0.0, fyy = 0.0;
    // Paired, the runs before the first with I >= 2 add to fyy alone, so
    // that the x-curvature starts at its first term, as it would unpaired.
    constexpr bool kPaired = kPairedCurvatures && V.xx && V.yy;
    Lanes fii_fyy = {0.0, 0.0};
    using series_detail::add_term;
    // The runs are in rising I, I >= 0: the sums with the factor I start at
    // the first run with I >= 1, those with I (I - 1) at the first with I >= 2.
    constexpr std::size_t kFirstSloped = series_detail::first_run_from<Terms, kRuns>(kStarts, 1);
    constexpr std::size_t kFirstCurved = series_detail::first_run_from<Terms, kRuns>(kStarts, 2);
    series_detail::for_each_index<kRuns>([&]<std::size_t R>() __attribute__((always_inline)) {
      constexpr int I = Terms[kStarts[R]].I;
      constexpr double i = I;
      const double x_i = xp.template get<I>();
      if constexpr (kSlope) {
        const Lanes t = x_i * c01_[R];
        add_term<R == 0>(f_fy, t);
        if constexpr ((V.x || V.xy) && I != 0) add_term<R == kFirstSloped>(fi_fiy, i * t);
        if constexpr (!kPaired && V.xx && I != 0 && I != 1) {
          add_term<R == kFirstCurved>(fii, i * (i - 1.0) * t[0]);
        }
      } else {
        const double t = x_i * c01_[R][0];
        add_term<R == 0>(f0, t);
        if constexpr (V.x && I != 0) add_term<R == kFirstSloped>(fi0, i * t);
        if constexpr (!kPaired && V.xx && I != 0 && I != 1) {
          add_term<R == kFirstCurved>(fii, i * (i - 1.0) * t);
        }
      }
      if constexpr (kPaired) {
        const Lanes u = x_i * c2_[R];
        if constexpr (R < kFirstCurved) {
          add_term<R == 0>(fyy, u[1]);
        } else {
          constexpr Lanes kFactors = {i * (i - 1.0), 1.0};
          if constexpr (R == kFirstCurved && R != 0) {
            // -0.0 leaves every sum as it is, +0.0 included.
            fii_fyy = kFactors * u + Lanes{-0.0, fyy};
          } else {
            add_term<R == 0>(fii_fyy, kFactors * u);
          }
        }
      } else if constexpr (V.yy) {
        add_term<R == 0>(fyy, x_i * c2_of(R));
      }
    });
    if constexpr (kPaired && kFirstCurved < kRuns) {
      fii = fii_fyy[0];
      fyy = fii_fyy[1];
    }
    const double f = kSlope ? f_fy[0] : f0, fy = f_fy[1];
    const double fi = kSlope ? fi_fiy[0] : fi0, fiy = fi_fiy[1];
    SeriesDerivatives d;
    if constexpr (V.f) d.f = f;
    if constexpr (V.y) d.f_y = fy * per_y_;
    if constexpr (V.yy) d.f_yy = fyy * per_y_ * per_y_;
    if constexpr (divides) {
      // Each x-derivative is the sum with the factors I, I (I - 1) divided
      // by x once, instead of a lowered power per run.
      const double rx = 1.0 / x;
      if constexpr (V.x) d.f_x = fi * rx;
      if constexpr (V.xx) d.f_xx = fii * rx * rx;
      if constexpr (V.xy) d.f_xy = fiy * rx * per_y_;
    }
    return d;
  }

 private:
  TULKVR6_INLINE_ALWAYS void sum_runs(double y) {
    const ChainedPowers<kJ> yp(y);
    series_detail::for_each_index<kRuns>([&]<std::size_t R>() __attribute__((always_inline)) {
      // Paired, the terms with J = 0 or 1 add J (J - 1) y^J = +-0 to c2,
      // which changes no sum but one of zeros alone (y^J of them is 1 or y,
      // never infinite).
      Lanes s01 = {0.0, 0.0}, s02 = {0.0, 0.0};
      double s0 = 0.0, s2 = 0.0;
      constexpr std::size_t kLength = kStarts[R + 1] - kStarts[R];
      // J (J - 1) vanishes for J = 0 and 1 alone.
      constexpr std::size_t kFirstCurved =
          series_detail::first_term_from<Terms>(kStarts[R], kStarts[R + 1], 2);
      series_detail::for_each_index<kLength>([&]<std::size_t K>() __attribute__((always_inline)) {
        using series_detail::add_term;
        constexpr Term t = Terms[kStarts[R] + K];
        const double y_j = yp.template get<t.J>();
        if constexpr (kSlope) {
          constexpr Lanes n01 = {t.n, t.n * t.J};
          add_term<K == 0>(s01, n01 * y_j);
        }
        if constexpr (kPairedCurvatures) {
          constexpr Lanes n02 = {t.n, t.n * t.J * (t.J - 1.0)};
          add_term<K == 0>(s02, n02 * y_j);
        } else {
          if constexpr (!kSlope) add_term<K == 0>(s0, t.n * y_j);
          if constexpr (kCurvature && t.J != 0 && t.J != 1) {
            add_term<K == kFirstCurved>(s2, t.n * t.J * (t.J - 1.0) * y_j);
          }
        }
      });
      if constexpr (kSlope) {
        c01_[R] = s01;
      } else {
        c01_[R] = Lanes{kPairedCurvatures ? s02[0] : s0, 0.0};
      }
      if constexpr (kPairedCurvatures) {
        c2_[R] = s02;
      } else {
        c2_[R] = s2;
      }
    });
    if constexpr (kSlope || kCurvature) per_y_ = 1.0 / y;
  }

  // Here c1 and c2 are the derivatives themselves, from lowered powers.
  [[gnu::cold, gnu::noinline]] void sum_runs_at_zero(double y) {
    using series_detail::lowered_power;
    per_y_ = 1.0;
    const PowerTable<kJ.lo, kJ.hi> yp(y);
    series_detail::for_each_index<kRuns>([&]<std::size_t R>() __attribute__((always_inline)) {
      double s0 = 0.0, s1 = 0.0, s2 = 0.0;
      constexpr std::size_t kLength = kStarts[R + 1] - kStarts[R];
      series_detail::for_each_index<kLength>([&]<std::size_t K>() __attribute__((always_inline)) {
        constexpr Term t = Terms[kStarts[R] + K];
        s0 += t.n * yp[t.J];
        if constexpr (t.J != 0) s1 += t.n * t.J * lowered_power<t.J, 1>(yp, y);
        if constexpr (t.J != 0 && t.J != 1) {
          s2 += t.n * t.J * (t.J - 1.0) * lowered_power<t.J, 2>(yp, y);
        }
      });
      c01_[R] = Lanes{s0, s1};
      if constexpr (kPairedCurvatures) {
        c2_[R] = Lanes{s0, s2};
      } else {
        c2_[R] = s2;
      }
    });
  }

  template <Wanted V>
  [[gnu::cold, gnu::noinline]] SeriesDerivatives at_zero(double x) const {
    using series_detail::lowered_power;
    const PowerTable<kI.lo, kI.hi> xp(x);
    SeriesDerivatives d;
    series_detail::for_each_index<kRuns>([&]<std::size_t R>() __attribute__((always_inline)) {
      constexpr int I = Terms[kStarts[R]].I;
      constexpr double i = I;
      const double x0 = xp[I];
      const double c0 = c01_[R][0], c1 = c01_[R][1];
      if constexpr (V.f) d.f += x0 * c0;
      if constexpr (V.y) d.f_y += x0 * c1 * per_y_;
      if constexpr (V.yy) d.f_yy += x0 * c2_of(R) * per_y_ * per_y_;
      if constexpr (I != 0) {
        const double x1 = lowered_power<I, 1>(xp, x);
        if constexpr (V.x) d.f_x += i * x1 * c0;
        if constexpr (V.xy) d.f_xy += i * x1 * c1 * per_y_;
      }
      if constexpr (V.xx && I != 0 && I != 1) {
        d.f_xx += i * (i - 1.0) * lowered_power<I, 2>(xp, x) * c0;
      }
    });
    return d;
  }

  double c2_of(std::size_t run) const {
    if constexpr (kPairedCurvatures) {
      return c2_[run][1];
    } else {
      return c2_[run];
    }
  }

  // Sums that W does not need stay zero, and the compiler drops them.
  std::array<Lanes, kRuns> c01_;
  std::array<C2, kRuns> c2_;
  double per_y_ = 1.0;
};

// Always inline (inline_always.h), with every step of SeriesInX and the
// power chains: a series is most of its equation's cost, and the compiler,
// left to choose, keeps parts of it as calls (with their results through memory)
// wherever a translation unit has grown past its inlining limits, as the
// export table's has.
template <const auto& Terms, Wanted W = kUpToSecondDerivatives>
TULKVR6_INLINE_ALWAYS inline SeriesDerivatives evaluate_series(double x, double y) {
  return SeriesInX<Terms, W>(y).template at<W>(x);
}

}  // namespace if97
