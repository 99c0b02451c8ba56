// Integer powers x^k for a set of exponents known at compile time. Each
// power is one product of two powers computed before it (an addition chain
// of exponents), so a set of n exponents costs little more than n
// multiplications: the IF97 series use a few dozen scattered exponents out
// of ranges up to 58.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "if97/evaluation/inline_always.h"

namespace if97 {

// Whether an exponent belongs to a set. Neither value is zero: a compiler
// may leave the zero elements of an array out of a class template
// argument's identity, so that two sets of as many members over the same range (the
// J of p_3sat(h) and of p_3sat(s)) would name one specialisation and share
// one chain of powers.
enum class Membership : unsigned char { absent = 1, present = 2 };

// A set of integer exponents within [lo, hi]; a structural type, so that a
// set can be a template argument.
struct ExponentSet {
  static constexpr int kMaxSpan = 128;

  static constexpr std::array<Membership, kMaxSpan> nobody() {
    std::array<Membership, kMaxSpan> none{};
    none.fill(Membership::absent);
    return none;
  }

  int lo = 0;
  int hi = 0;
  std::array<Membership, kMaxSpan> member = nobody();

  constexpr bool contains(int k) const {
    return k >= lo && k <= hi &&
           member[static_cast<std::size_t>(k - lo)] == Membership::present;
  }
  constexpr void add(int k) { member[static_cast<std::size_t>(k - lo)] = Membership::present; }
};

// The exponents to compute and, for each, the factor x^a by which the
// product x^a * x^(k - a) makes x^k. 0, 1 and -1 need no product.
struct PowerChain {
  ExponentSet computed;
  std::array<int, ExponentSet::kMaxSpan> factor{};
  std::array<int, ExponentSet::kMaxSpan> depth{};  // products on the longest path to x^k

  constexpr std::size_t index(int k) const { return static_cast<std::size_t>(k - computed.lo); }

  // Makes x^k from two computed powers of the same sign, the pair with the
  // shortest path preferred so that the products stay parallel; where no
  // pair exists, from its two halves, computed first.
  constexpr void ensure(int k) {
    if (computed.contains(k)) return;
    const int sign = k > 0 ? 1 : -1;
    int best = 0;
    int best_depth = 0;
    for (int a = sign; sign * a <= sign * k / 2; a += sign) {
      if (computed.contains(a) && computed.contains(k - a)) {
        const int d = std::max(depth[index(a)], depth[index(k - a)]);
        if (best == 0 || d < best_depth) {
          best = a;
          best_depth = d;
        }
      }
    }
    if (best == 0) {
      best = k / 2;
      ensure(best);
      ensure(k - best);
      best_depth = std::max(depth[index(best)], depth[index(k - best)]);
    }
    computed.add(k);
    factor[index(k)] = best;
    depth[index(k)] = best_depth + 1;
  }
};

// constexpr, not consteval: one of the supported compilers takes no template
// parameter object as the argument of an immediate call; kChain below is
// constexpr all the same.
constexpr PowerChain chain_for(const ExponentSet& wanted) {
  PowerChain chain;
  chain.computed.lo = wanted.lo;
  chain.computed.hi = wanted.hi;
  chain.computed.add(0);
  if (wanted.hi >= 1) chain.computed.add(1);
  if (wanted.lo <= -1) chain.computed.add(-1);
  // Rising |k|: the smaller members are there to be combined.
  for (int k = 2; k <= wanted.hi; ++k) {
    if (wanted.contains(k)) chain.ensure(k);
  }
  for (int k = -2; k >= wanted.lo; --k) {
    if (wanted.contains(k)) chain.ensure(k);
  }
  return chain;
}

template <ExponentSet Wanted>
class ChainedPowers {
  static constexpr PowerChain kChain = chain_for(Wanted);
  static_assert(Wanted.lo <= 0 && Wanted.hi >= 0 && Wanted.hi - Wanted.lo < ExponentSet::kMaxSpan);

 public:
  TULKVR6_INLINE_ALWAYS explicit ChainedPowers(double x) {
    at<0>() = 1.0;
    if constexpr (Wanted.hi >= 1) at<1>() = x;
    if constexpr (Wanted.lo <= -1) at<-1>() = 1.0 / x;
    [&]<int... K>(std::integer_sequence<int, K...>) __attribute__((always_inline)) {
      (fill<K + 2>(), ...);
    }(std::make_integer_sequence<int, (Wanted.hi >= 2 ? Wanted.hi - 1 : 0)>{});
    [&]<int... K>(std::integer_sequence<int, K...>) __attribute__((always_inline)) {
      (fill<-2 - K>(), ...);
    }(std::make_integer_sequence<int, (Wanted.lo <= -2 ? -Wanted.lo - 1 : 0)>{});
  }

  template <int K>
  double get() const {
    static_assert(Wanted.contains(K) || K == 0, "a power outside the set was not computed");
    return values_[kChain.index(K)];
  }

 private:
  template <int K>
  double& at() {
    return values_[kChain.index(K)];
  }

  // Called in order of rising |K|, so both factors exist already.
  template <int K>
  void fill() {
    if constexpr (kChain.computed.contains(K)) {
      constexpr int a = kChain.factor[kChain.index(K)];
      at<K>() = at<a>() * at<K - a>();
    }
  }

  // Only the members of the chain are written, and only they are read.
  std::array<double, static_cast<std::size_t>(Wanted.hi - Wanted.lo) + 1> values_;
};

}  // namespace if97
