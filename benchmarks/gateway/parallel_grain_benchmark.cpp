// Where a second thread starts to pay, per family: the element loop of a
// cheap member of each family over n elements, n from 64 to 65536, on the
// calling thread alone and shared with one worker of the pool in four chunks
// (as a call of two grains is). A family's parallel_grain (call_forms.h) is
// half the smallest n at which two threads took at most 0.75 of the time of
// one in two runs. Waking a worker cost some 5 to 50 us on the shared
// development host, which sets the grains, not the pool's own work.
//
// Prints one line per member and n: the median time of the loop with one
// and with two threads, their ratio, and the time per element of one
// thread. Each median is over 31 batches of about 2 ms, the two counts
// timed alternately, so that a slower phase of the machine falls on both.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "gateway/element_threads.h"
#include "gateway/member_catalog.h"
#include "gateway/name_order.h"
#include "gateway/wrappers/all_members.h"
#include "gateway/wrappers/element_wise.h"

using Entry = void (*)(void);
extern "C" const Entry TULKVR6_EXPORTS[];

namespace {

using tulkvr6::MemberInfo;

int ordinal_of(std::string_view name) {
  const auto catalog = tulkvr6::member_catalog();
  const int row = tulkvr6::row_of_name(catalog, name,
                                       [](const MemberInfo& m) { return std::string_view(m.name); });
  return catalog[static_cast<std::size_t>(row - 1)].ordinal;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Every parameter's elements in a buffer of n doubles (wide enough for an
// int or an address): an input's all hold its value of the state, a result
// address's buffer is where the results go.
template <typename T>
void fill(std::vector<double>& buffer, const std::string& text) {
  if constexpr (std::is_same_v<T, double>) {
    std::fill(buffer.begin(), buffer.end(), std::stod(text));
  } else if constexpr (std::is_same_v<T, int>) {
    std::fill_n(reinterpret_cast<int*>(buffer.data()), buffer.size(), std::stoi(text));
  } else if constexpr (std::is_same_v<T, const char*>) {
    std::fill_n(reinterpret_cast<const char**>(buffer.data()), buffer.size(), text.c_str());
  }
}

template <typename Family>
void measure(const char* name, const std::vector<std::string>& state) {
  [&]<typename R, typename... A, std::size_t... I>(R (*)(A...), std::index_sequence<I...>) {
    const auto entry = reinterpret_cast<R (*)(A...)>(TULKVR6_EXPORTS[ordinal_of(name)]);
    for (int n = 64; n <= 65536; n *= 2) {
      std::vector<std::vector<double>> buffers(sizeof...(A),
                                               std::vector<double>(static_cast<std::size_t>(n)));
      const std::string no_input;
      (fill<A>(buffers[I], I < state.size() ? state[I] : no_input), ...);
      std::vector<R> result(static_cast<std::size_t>(n));
      using Elements = tulkvr6::detail::CallElements<true, R, A...>;
      const Elements elements{
          entry, result.data(), {reinterpret_cast<std::uintptr_t>(buffers[I].data())...}};
      const auto time = [&](int threads, int calls) {
        const auto start = std::chrono::steady_clock::now();
        for (int k = 0; k < calls; ++k) {
          const std::int64_t failed =
              threads == 1 ? Elements::range(&elements, 0, n)
                           : tulkvr6::run_element_ranges(n, n / 4, threads, &Elements::range, &elements);
          if (failed >= 0) std::printf("%s failed at element %lld\n", name, static_cast<long long>(failed));
          if (failed >= 0) std::exit(1);
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        return took.count() / calls;
      };
      const int calls = std::max(1, static_cast<int>(2e-3 / time(1, 3)));
      std::vector<double> one;
      std::vector<double> two;
      for (int batch = 0; batch < 31; ++batch) {
        one.push_back(time(1, calls));
        two.push_back(time(2, calls));
      }
      const double t1 = median(one);
      const double t2 = median(two);
      std::printf("%-22s %6d %12.2f %12.2f %6.2f %10.1f\n", name, n, 1e6 * t1, 1e6 * t2, t2 / t1,
                  1e9 * t1 / n);
    }
  }(static_cast<typename Family::Form*>(nullptr),
    std::make_index_sequence<tulkvr6::FormTraits<typename Family::Form>::inputs +
                             tulkvr6::FormTraits<typename Family::Form>::pointer_outputs>{});
}

}  // namespace

int main() {
  using namespace tulkvr6;
  std::printf("%-22s %6s %12s %12s %6s %10s\n", "member", "n", "1 thread us", "2 threads us",
              "ratio", "ns/element");
  // The cheapest member of each family that computes, at a state where it
  // succeeds.
  measure<TwoInputProperty>("kvrHPT", {"10", "300"});
  measure<OneInputProperty>("kvrPST", {"150"});
  measure<ThreeInputProperty>("kvrHPTX", {"10", "179.88", "0.5"});
  measure<ExpansionFromPT>("kvrHEXPANSIONPTPEFF", {"100", "500", "1", "0.85"});
  measure<StateArea>("kvrWATERSTATEAREA", {"10", "300"});
  measure<InverseTwoOutputs>("kvrPT1RH", {"992.3090917", "217.9339986"});
  measure<PropertySetFromTwoInputs>("kvrVUSHCVWDERPT2PT", {"10", "300"});
  measure<GasByIdentifier>("kvrgMMID", {"19"});
  measure<GasByIdentifierAndOneReal>("kvrgCPIDT", {"19", "500"});
  measure<GasByText>("kvrgMMGS", {"AIR"});
  measure<GasByTextAndOneReal>("kvrgCPGST", {"AIR", "500"});
  return 0;
}
