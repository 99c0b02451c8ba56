// Copies and conversions of a large matrix between Scilab and the data
// stack, shared out over the gateway's worker pool. Each element is
// converted on its own, so the result is the same on any number of threads;
// with one thread, or a matrix of fewer than two chunks, the calling thread
// converts it whole.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "element_threads.h"

namespace tulkvr6::bridge {

// Elements per chunk: enough that handing a chunk to a worker costs little
// beside copying it.
inline constexpr std::int64_t kConversionChunk = std::int64_t{1} << 16;

// Calls convert(begin, end) over [0, count) and tells whether every call
// returned true. `convert` runs on several threads at once, on disjoint
// ranges.
template <typename Convert>
bool convert_in_chunks(std::size_t count, const Convert& convert) {
  const auto elements = static_cast<std::int64_t>(count);
  const int threads =
      elements < 2 * kConversionChunk
          ? 1
          : static_cast<int>(std::min<std::int64_t>(element_threads(), elements / kConversionChunk));
  if (threads <= 1) return convert(std::size_t{0}, count);
  const ElementRange range = [](const void* context, std::int64_t begin,
                                std::int64_t end) -> std::int64_t {
    const auto& chunk = *static_cast<const Convert*>(context);
    return chunk(static_cast<std::size_t>(begin), static_cast<std::size_t>(end)) ? -1 : begin;
  };
  return run_element_ranges(elements, kConversionChunk, threads, range, &convert) < 0;
}

}  // namespace tulkvr6::bridge
