// One settings snapshot per call: while one thread flips a setting between
// two values, every call on the other threads must give exactly what a call
// under one of the two values gives alone, code included. An entry that read
// the setting more than once could mix the two (a frozen mixture solved on
// half of an equilibrium, an iteration whose tolerance changes mid-way).
// Runs under ThreadSanitizer as well.
#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "export_access.h"

namespace tulkvr6::testing {
namespace {

struct Answer {
  std::uint64_t bits;
  int code;
  bool operator==(const Answer&) const = default;
};

struct Flip {
  const char* setter;   // kvrSET... or kvrgSET...
  bool integer;         // the setter's form: int or double
  double a, b;          // the two values
  const char* what;
  std::function<double()> call;
  int calls;            // per worker thread
  double tolerance = 1e-10;  // TOLERANCE in force throughout (the mode's flip needs a coarse one)
};

void set(const Flip& f, double value) {
  if (f.integer) {
    entry_named<Form::i_i>(f.setter)(static_cast<int>(value));
  } else {
    entry_named<Form::d_d>(f.setter)(value);
  }
}

Answer answer_of(const Flip& f) {
  const double value = f.call();
  return {std::bit_cast<std::uint64_t>(value), last_error_code()};
}

TEST(SettingsFlipThreads, EveryCallSeesOneSettingThroughout) {
  const double gas = 6.907053009081487;
  const Flip flips[] = {
      {"kvrgSETCALCDISSMODE", true, 0, 1, "kvrgTGSS",
       [gas] { return entry_named<Form::d_sd>("kvrgTGSS")("H2=0.5;O2=0.5", gas); }, 400},
      {"kvrSETTOLERANCE", false, 1e-10, 1e-4, "kvrTPH",
       [] { return call2("kvrTPH", 220.639, 2090.546845); }, 20000},
      {"kvrSETTOLERANCE", false, 1e-10, 1e-4, "kvrPHS",
       [] { return call2("kvrPHS", 2087.6592305, 4.4120224822); }, 5000},
      {"kvrSETTOLERANCEMODE", true, 0, 1, "kvrTPH",
       [] { return call2("kvrTPH", 100.0, 3000.0); }, 20000, 1e-3},
      {"kvrSETMAXITERATION", true, 100, 2, "kvrTPH",
       [] { return call2("kvrTPH", 220.639, 2090.546845); }, 20000},
      {"kvrSETCHECKRANGEMODE", true, 1, 0, "kvrHPT",
       [] { return call2("kvrHPT", 1100.0, 100.0); }, 20000},
  };
  for (const Flip& f : flips) {
    SCOPED_TRACE(std::string(f.setter) + " with " + f.what);
    SettingsRestored restored;
    if (f.tolerance != 1e-10) entry_named<Form::d_d>("kvrSETTOLERANCE")(f.tolerance);
    set(f, f.a);
    const Answer under_a = answer_of(f);
    set(f, f.b);
    const Answer under_b = answer_of(f);
    ASSERT_NE(under_a, under_b) << "the two values must give different answers";
    std::atomic<bool> done{false};
    std::thread flipper([&] {
      for (int i = 0; !done.load(std::memory_order_relaxed) && i < 10'000'000; ++i) {
        set(f, i % 2 == 0 ? f.a : f.b);
      }
    });
    std::atomic<int> mixed{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 3; ++w) {
      workers.emplace_back([&] {
        for (int i = 0; i < f.calls; ++i) {
          const Answer got = answer_of(f);
          if (got != under_a && got != under_b) mixed.fetch_add(1, std::memory_order_relaxed);
        }
      });
    }
    for (std::thread& t : workers) t.join();
    done = true;
    flipper.join();
    EXPECT_EQ(mixed.load(), 0) << "calls that matched neither setting";
  }
}

}  // namespace
}  // namespace tulkvr6::testing
