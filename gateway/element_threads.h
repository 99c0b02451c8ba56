// How many threads compute the elements of one call, and the pool of worker
// threads that share a call's elements with the calling thread. The pool is
// made on the first call that uses it and kept until the process ends (or
// the gateway library is unmapped); no call creates a thread of its own.
#pragma once

#include <cstdint>

namespace tulkvr6 {

// The Scilab function that sets and reads the count. It has no row of the
// gateway table (it calls no entry of the property library): the bridge
// registers it by this name.
inline constexpr const char* element_threads_function_name = "kvrTHREADS";
// The environment variable that sets the count when the gateway is loaded.
inline constexpr const char* element_threads_variable = "TULKVR6_THREADS";
inline constexpr int max_element_threads = 1024;

// The count in force: the environment variable's when it held a whole
// number from 1 to max_element_threads at load, otherwise the number of
// cores this process may run on (its CPU affinity).
int element_threads();
// Puts `count` in force for the calls that follow and returns the count in
// force; a count outside 1 to max_element_threads changes nothing.
int set_element_threads(int count);

// Computes elements [begin, end) of a call; returns the index of the first
// element that failed, or -1 when none did.
using ElementRange = std::int64_t (*)(const void* context, std::int64_t begin, std::int64_t end);

// Runs `range` over elements [0, count) in chunks of `chunk`, on the calling
// thread and threads - 1 workers of the pool, and returns the smallest index
// of an element that failed, or -1. Each thread first takes the chunks of
// its own share of [0, count) (the same share in every call of the same
// count, chunk and threads), in storage order, then helps with the others'
// from their fronts; a chunk that begins after a failure found already is
// skipped, so every element before the first failing one is computed;
// elements after it may have been. While another thread's call holds the pool, the calling thread
// computes all chunks alone.
std::int64_t run_element_ranges(std::int64_t count, std::int64_t chunk, int threads,
                                ElementRange range, const void* context);

}  // namespace tulkvr6
