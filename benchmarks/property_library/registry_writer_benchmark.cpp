// How long a registry writer waits while readers storm the registry: 14
// threads read the molar mass of user mixtures by identifier (three in turn,
// so that every call reads the registry, not the thread's kept mixture),
// while the timed thread makes and deletes a mixture. Reports the mean time
// of one make-and-delete and, as "worst", the slowest one; and, for the
// readers' speed, the same reads alone from 1 and 14 threads.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "exports/export_table.h"

namespace {

using NewIdEntry = int(const char*);
using IdEntry = int(int);
using MolarMassEntry = double(int);

constexpr int kNEWIDGS = 437, kDELETEGASID = 438, kMMID = 412;

template <typename Entry>
Entry* entry(int ordinal) {
  return reinterpret_cast<Entry*>(TULKVR6_EXPORTS[ordinal]);
}

// The mixtures the readers read, made once.
const std::array<int, 3>& read_mixtures() {
  static const std::array<int, 3> ids = [] {
    NewIdEntry* new_id = entry<NewIdEntry>(kNEWIDGS);
    return std::array<int, 3>{new_id("N2=1"), new_id("O2=1"), new_id("CO2=1")};
  }();
  return ids;
}

void writer_under_readers(benchmark::State& state) {
  const int readers = static_cast<int>(state.range(0));
  NewIdEntry* new_id = entry<NewIdEntry>(kNEWIDGS);
  IdEntry* delete_id = entry<IdEntry>(kDELETEGASID);
  MolarMassEntry* molar_mass = entry<MolarMassEntry>(kMMID);
  const std::array<int, 3>& read = read_mixtures();

  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;
  for (int k = 0; k < readers; ++k) {
    threads.emplace_back([&] {
      for (std::size_t i = 0; !stop.load(std::memory_order_relaxed); ++i)
        benchmark::DoNotOptimize(molar_mass(read[i % read.size()]));
    });
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // let them storm first

  double worst = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    delete_id(new_id("N2=0.5;O2=0.5"));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    worst = std::max(worst, took.count());
  }
  stop = true;
  for (std::thread& t : threads) t.join();
  state.counters["worst"] = worst;
}

void reads_by_identifier(benchmark::State& state) {
  MolarMassEntry* molar_mass = entry<MolarMassEntry>(kMMID);
  const std::array<int, 3>& read = read_mixtures();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(molar_mass(read[i++ % read.size()]));
}

}  // namespace

BENCHMARK(writer_under_readers)->Arg(0)->Arg(14)->Iterations(200)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(reads_by_identifier)->Threads(1)->Threads(14)->UseRealTime();

BENCHMARK_MAIN();
