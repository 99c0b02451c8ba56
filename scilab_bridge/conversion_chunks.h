// Copies and conversions of a large matrix between Scilab and the data
// stack, shared out over the gateway's worker pool. Each element is
// converted on its own, so the result is the same on any number of threads;
// with one thread, or a matrix too small to share, the calling thread
// converts it whole.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "element_threads.h"

namespace tulkvr6::bridge {

// Elements per chunk that a thread takes at a time: small enough that the
// threads share a matrix out evenly.
inline constexpr std::int64_t kConversionChunk = std::int64_t{1} << 14;
// Elements worth one more thread, as measured in Scilab over matrices of
// 33 thousand to a million elements: copying numbers pays for waking a
// thread from 65536 elements on, texts, which cost more, from 16384.
inline constexpr std::int64_t kNumbersPerThread = std::int64_t{1} << 16;
inline constexpr std::int64_t kTextsPerThread = std::int64_t{1} << 14;

// The threads that share `count` elements, one per `per_thread` at most.
inline int conversion_threads(std::size_t count, std::int64_t per_thread) {
  return static_cast<int>(std::min<std::int64_t>(
      element_threads(), static_cast<std::int64_t>(count) / per_thread));
}

// Calls convert(begin, end) over [0, count), on one thread per
// `per_thread` elements at most, and tells whether every call returned
// true. `convert` runs on several threads at once, on disjoint ranges, each
// of them whole chunks of kConversionChunk from a multiple of it (the last
// one ends at count), or [0, count) on the calling thread alone.
template <typename Convert>
bool convert_in_chunks(std::size_t count, std::int64_t per_thread, const Convert& convert) {
  const int threads = conversion_threads(count, per_thread);
  if (threads <= 1) return convert(std::size_t{0}, count);
  const auto elements = static_cast<std::int64_t>(count);
  const ElementRange range = [](const void* context, std::int64_t begin,
                                std::int64_t end) -> std::int64_t {
    const auto& chunk = *static_cast<const Convert*>(context);
    return chunk(static_cast<std::size_t>(begin), static_cast<std::size_t>(end)) ? -1 : begin;
  };
  return run_element_ranges(elements, kConversionChunk, threads, range, &convert) < 0;
}

}  // namespace tulkvr6::bridge
