// The pool that shares a call's elements out, on its own: every element
// before the first failing one computed exactly once, the smallest failing
// index returned, callers from several threads at once served, workers
// kept from call to call, and woken whether they slept or not.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "gateway/element_threads.h"

namespace {

struct Counted {
  std::vector<std::atomic<int>> computed;
  std::vector<char> fails;

  explicit Counted(std::size_t count) : computed(count), fails(count, 0) {}

  static std::int64_t range(const void* context, std::int64_t begin, std::int64_t end) {
    auto& self = *static_cast<Counted*>(const_cast<void*>(context));
    for (std::int64_t k = begin; k < end; ++k) {
      self.computed[static_cast<std::size_t>(k)].fetch_add(1, std::memory_order_relaxed);
      if (self.fails[static_cast<std::size_t>(k)] != 0) return k;
    }
    return -1;
  }
};

std::int64_t run(Counted& elements, std::int64_t chunk, int threads) {
  return tulkvr6::run_element_ranges(static_cast<std::int64_t>(elements.computed.size()), chunk,
                                     threads, &Counted::range, &elements);
}

TEST(ElementRanges, ComputeUpToTheFirstFailureExactlyOnce) {
  constexpr std::size_t kCount = 10007;
  const std::vector<std::vector<std::size_t>> failing = {
      {}, {0}, {kCount - 1}, {kCount / 2}, {9000, 4000, 77}, {5000, 5001}};
  for (int threads : {1, 2, 7}) {
    for (const auto& at : failing) {
      Counted elements(kCount);
      std::int64_t first = -1;
      for (std::size_t k : at) {
        elements.fails[k] = 1;
        if (first < 0 || static_cast<std::int64_t>(k) < first) first = static_cast<std::int64_t>(k);
      }
      ASSERT_EQ(run(elements, 64, threads), first) << threads << " threads";
      const std::size_t computed_through = first < 0 ? kCount : static_cast<std::size_t>(first) + 1;
      for (std::size_t k = 0; k < kCount; ++k) {
        const int times = elements.computed[k].load();
        if (k < computed_through) {
          ASSERT_EQ(times, 1) << "element " << k << ", " << threads << " threads";
        } else {
          ASSERT_LE(times, 1) << "element " << k << ", " << threads << " threads";
        }
      }
    }
  }
}

TEST(ElementRanges, ServeCallersOnSeveralThreadsWhileTheCountChanges) {
  std::atomic<bool> wrong{false};
  std::vector<std::thread> callers;
  for (int caller = 0; caller < 3; ++caller) {
    callers.emplace_back([&wrong, caller] {
      for (int round = 0; round < 40; ++round) {
        Counted elements(4096 + static_cast<std::size_t>(caller));
        elements.fails[1000 + static_cast<std::size_t>(round)] = 1;
        if (run(elements, 32, 4) != 1000 + round) wrong = true;
        if (caller == 0) tulkvr6::set_element_threads(1 + round % 6);
      }
    });
  }
  for (std::thread& caller : callers) caller.join();
  EXPECT_FALSE(wrong);
  EXPECT_EQ(tulkvr6::set_element_threads(0), tulkvr6::element_threads());
  EXPECT_EQ(tulkvr6::set_element_threads(tulkvr6::max_element_threads + 1),
            tulkvr6::element_threads());
}

// The threads that computed some chunk of a call.
struct Threads {
  std::mutex mutex;
  std::set<pid_t> ids;

  static std::int64_t range(const void* context, std::int64_t, std::int64_t) {
    auto& self = *static_cast<Threads*>(const_cast<void*>(context));
    // Long enough that every worker takes chunks.
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    std::lock_guard lock(self.mutex);
    self.ids.insert(gettid());
    return -1;
  }
  void run(int threads) { tulkvr6::run_element_ranges(400, 1, threads, &Threads::range, this); }
};

// A call that wants fewer threads than the one before leaves the other
// workers idle: none is stopped, and none started again for the next call.
TEST(ElementRanges, KeepTheWorkersWhenACallWantsFewer) {
  const int before = tulkvr6::element_threads();
  tulkvr6::set_element_threads(6);
  Threads first;
  for (int round = 0; round < 3; ++round) first.run(6);
  Threads fewer;
  fewer.run(2);
  Threads again;
  again.run(6);
  for (pid_t id : again.ids) EXPECT_EQ(first.ids.count(id), 1u) << "thread " << id << " is new";
  tulkvr6::set_element_threads(before);
}

// Workers that waited long enough to sleep are woken for the next call, and
// calls right after one another find them awake; both give every element.
TEST(ElementRanges, ServeCallsAfterAPauseAndBackToBack) {
  for (const auto pause : {std::chrono::milliseconds(5), std::chrono::milliseconds(0)}) {
    for (int call = 0; call < 4; ++call) {
      std::this_thread::sleep_for(pause);
      Counted elements(5000);
      ASSERT_EQ(run(elements, 16, 4), -1);
      for (std::size_t k = 0; k < elements.computed.size(); ++k) {
        ASSERT_EQ(elements.computed[k].load(), 1) << "element " << k << ", call " << call;
      }
    }
  }
}

}  // namespace
