#include "gateway/element_threads.h"

#include <pthread.h>
#include <sched.h>
#include <signal.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace tulkvr6 {
namespace {

int affinity_count() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return std::clamp(CPU_COUNT(&set), 1, max_element_threads);
}

// The cores the process may run on, as at load.
const int g_cores = affinity_count();

int count_at_load() {
  const char* text = std::getenv(element_threads_variable);
  if (text != nullptr && *text != '\0') {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end == '\0' && value >= 1 && value <= max_element_threads) return static_cast<int>(value);
  }
  return g_cores;
}

std::atomic<int> g_threads{count_at_load()};

// The chunks one thread of a job takes first: a run of consecutive chunks,
// claimed from its front. On a cache line of its own: its cursor moves
// once per chunk.
struct alignas(64) Block {
  std::atomic<std::int64_t> next{0};  // the next chunk's index
  std::int64_t end = 0;               // one past the block's last chunk
};

// A call's elements, shared out as blocks: thread k of n first takes the
// k-th n-th of the chunks, in order, and then the rest of the other blocks
// from their fronts. A thread thus works on the same elements in every step
// of a call (the conversion of its inputs, the computation, the copy of its
// outputs) and finds them in its own caches; chunks handed out in one
// sequence for all would send most of a step's data from core to core,
// which for a cheap element costs more than the element itself.
struct Job {
  ElementRange range;
  const void* context;
  std::int64_t count;
  std::int64_t chunk;
  int threads;
  Block* blocks;
  std::atomic<std::int64_t> first_failure{INT64_MAX};

  void share_out() {
    const std::int64_t chunks = (count + chunk - 1) / chunk;
    for (int k = 0; k < threads; ++k) {
      blocks[k].next.store(chunks * k / threads, std::memory_order_relaxed);
      blocks[k].end = chunks * (k + 1) / threads;
    }
  }
};

// Thread `self` of the job: its own block, then what is left of the others.
void work_on(Job& job, int self) {
  for (int k = 0; k < job.threads; ++k) {
    Block& block = job.blocks[(self + k) % job.threads];
    for (;;) {
      const std::int64_t index = block.next.fetch_add(1, std::memory_order_relaxed);
      if (index >= block.end) break;
      const std::int64_t begin = index * job.chunk;
      // A block's chunks are claimed in storage order: the rest begin later still.
      if (begin > job.first_failure.load(std::memory_order_relaxed)) break;
      const std::int64_t failed =
          job.range(job.context, begin, std::min(begin + job.chunk, job.count));
      if (failed >= 0) {
        std::int64_t known = job.first_failure.load(std::memory_order_relaxed);
        while (failed < known &&
               !job.first_failure.compare_exchange_weak(known, failed, std::memory_order_relaxed)) {
        }
      }
    }
  }
}

// A thread of the pool spins this long before it sleeps, for the next job
// or for the end of its own: the steps of one call follow each other within
// microseconds, and a sleeping thread takes tens of them to wake.
constexpr auto kSpinTime = std::chrono::microseconds(100);
constexpr auto kPauseTime = std::chrono::microseconds(30);

void pause_briefly() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

// True once ready() is, false when kSpinTime passed first. A thread of a
// job that takes every core the process may use yields its core after
// kPauseTime, at every turn: another runnable thread then shares a core with
// one of the job's, and one that only pauses holds up the very threads it
// waits for. Otherwise it pauses throughout: a yield may send it to another
// core, away from the data of its share of the next step.
template <typename Ready>
bool spin_until(const Ready& ready, bool crowded) {
  const auto start = std::chrono::steady_clock::now();
  bool yielding = false;
  for (unsigned k = 1;; ++k) {
    if (ready()) return true;
    if (yielding) {
      std::this_thread::yield();
    } else {
      pause_briefly();
    }
    if (k % 64 == 0) {
      const auto waited = std::chrono::steady_clock::now() - start;
      if (waited >= kSpinTime) return false;
      yielding = crowded && waited >= kPauseTime;
    }
  }
}

class WorkerPool {
 public:
  ~WorkerPool() {
    std::lock_guard busy(busy_);
    keep_workers(0);
  }

  std::int64_t run(std::int64_t count, std::int64_t chunk, int threads, ElementRange range,
                   const void* context) {
    std::unique_lock busy(busy_, std::try_to_lock);
    if (!busy.owns_lock()) return range(context, 0, count);
    // Only grows: a call that wants fewer workers leaves the others idle,
    // so that calls of different sizes do not stop and start threads.
    const auto wanted = static_cast<std::size_t>(threads - 1);
    keep_workers(std::max(wanted, workers_.size()));
    const std::size_t helpers = std::min(wanted, workers_.size());
    Job job{range, context, count, chunk, static_cast<int>(helpers) + 1, blocks_.data()};
    job.share_out();
    job_ = &job;
    running_.store(static_cast<int>(helpers), std::memory_order_relaxed);
    {
      // Under the lock, so that a sleeping worker cannot miss it.
      std::lock_guard lock(mutex_);
      const std::uint64_t next = (announcement_.load(std::memory_order_relaxed) >> kHelperBits) + 1;
      announcement_.store(next << kHelperBits | helpers, std::memory_order_release);
    }
    wake_.notify_all();
    work_on(job, 0);
    // The workers' results are this thread's to read once it sees none running.
    const auto finished = [&] { return running_.load(std::memory_order_acquire) == 0; };
    if (!spin_until(finished, takes_every_core(helpers))) {
      std::unique_lock lock(mutex_);
      done_.wait(lock, finished);
    }
    job_ = nullptr;
    const std::int64_t failed = job.first_failure.load(std::memory_order_relaxed);
    return failed == INT64_MAX ? -1 : failed;
  }

  void shrink_to(std::size_t workers) {
    std::lock_guard busy(busy_);
    if (workers_.size() > workers) keep_workers(workers);
  }

 private:
  // Starts or stops workers until `wanted` exist; with busy_ held. A worker
  // that cannot be started leaves the pool smaller: the calling thread
  // computes what the missing ones would have.
  void keep_workers(std::size_t wanted) {
    if (workers_.size() > wanted) {
      {
        std::lock_guard lock(mutex_);
        stop_from_ = wanted;
      }
      wake_.notify_all();
      for (std::size_t k = wanted; k < workers_.size(); ++k) workers_[k].join();
      workers_.resize(wanted);
      std::lock_guard lock(mutex_);
      stop_from_ = SIZE_MAX;
      return;
    }
    if (workers_.size() == wanted) return;
    // Workers take no signal: the host's handlers run on its own threads.
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    try {
      workers_.reserve(wanted);
      while (workers_.size() < wanted) {
        // The worker waits for the job after the one published last: it
        // may start only after the next one is published.
        const std::size_t index = workers_.size();
        const std::uint64_t announced = announcement_.load(std::memory_order_relaxed);
        workers_.emplace_back([this, index, announced] { serve(index, announced); });
      }
    } catch (...) {
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
  }

  // A worker takes part in the jobs whose helpers include its index. It
  // reads job_ only for those: the job's caller wrote it before announcing
  // the job, and writes it again only once every helper is done.
  void serve(std::size_t index, std::uint64_t seen) {
    const auto announced = [&] { return announcement_.load(std::memory_order_acquire) != seen; };
    for (;;) {
      if (!spin_until(announced, takes_every_core(seen & kHelperMask))) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return index >= stop_from_ || announced(); });
        if (index >= stop_from_) return;
      }
      seen = announcement_.load(std::memory_order_acquire);
      if (index >= (seen & kHelperMask)) continue;
      work_on(*job_, static_cast<int>(index) + 1);
      if (running_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        std::lock_guard lock(mutex_);
        done_.notify_one();
      }
    }
  }

  // Whether a job with these helpers, and the calling thread, takes every
  // core the process may use (spin_until).
  static bool takes_every_core(std::uint64_t helpers) {
    return helpers + 1 >= static_cast<std::uint64_t>(g_cores);
  }

  std::mutex busy_;  // held by the call that uses the workers
  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  // The latest job: its number above kHelperBits, and below them how many
  // workers, from index 0, it takes; one word, so that a worker reads both
  // of the same job. Stored under mutex_, read without it by the threads
  // that spin, each of these on a cache line of its own.
  static constexpr int kHelperBits = 16;
  static constexpr std::uint64_t kHelperMask = (std::uint64_t{1} << kHelperBits) - 1;
  static_assert(max_element_threads <= kHelperMask);
  alignas(64) std::atomic<std::uint64_t> announcement_{0};
  alignas(64) std::atomic<int> running_{0};  // helpers not yet done with the job
  alignas(64) Job* job_ = nullptr;
  std::size_t stop_from_ = SIZE_MAX;
  // One per thread of a job, the calling thread's first; used by one job at
  // a time (the one that holds busy_).
  std::array<Block, max_element_threads> blocks_{};
};

WorkerPool& pool() {
  static WorkerPool workers;
  return workers;
}

}  // namespace

int element_threads() { return g_threads.load(std::memory_order_relaxed); }

int set_element_threads(int count) {
  if (count < 1 || count > max_element_threads) return element_threads();
  g_threads.store(count, std::memory_order_relaxed);
  pool().shrink_to(static_cast<std::size_t>(count - 1));
  return count;
}

std::int64_t run_element_ranges(std::int64_t count, std::int64_t chunk, int threads,
                                ElementRange range, const void* context) {
  if (threads <= 1 || count <= chunk) return range(context, 0, count);
  return pool().run(count, chunk, threads, range, context);
}

}  // namespace tulkvr6
