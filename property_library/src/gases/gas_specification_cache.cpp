#include "gases/gas_specification_cache.h"

#include <array>
#include <cstring>
#include <memory>
#include <new>

#include "core/last_error.h"
#include "gases/gas_specification_text.h"

namespace tulkvr6::gases {
namespace {

struct CachedText {
  char text[kCachedTextLength] = {};
  std::size_t length = 0;
  unsigned long long generation = 0;
  MixtureHandle mixture;
};

struct TextCache {
  std::array<CachedText, kCachedTexts> entries{};
  std::size_t next = 0;                  // the slot a new text takes, round robin
  std::array<std::size_t, 2> in_use{};   // each place's slot, which a new text skips
  std::array<MixtureHandle, 2> uncached; // each place's mixture of a text too long to keep
};

// On the heap, made on a thread's first text: the library's thread-local
// block must stay small, since the part that every call reads (the
// last-error code) sits in the static block that a library loaded later
// (into Scilab) has little room in.
thread_local std::unique_ptr<TextCache> cache;

TextCache* this_threads_cache() noexcept {
  if (!cache) cache.reset(new (std::nothrow) TextCache);
  return cache.get();
}

}  // namespace

const Mixture* mixture_of_text(const char* text, int place) noexcept {
  TextCache* const kept = this_threads_cache();
  if (kept == nullptr) {
    report_error(ErrorCode::kUnknownGas, "no memory left for the gas this text names");
    return nullptr;
  }
  const std::size_t which = place == 0 ? 0 : 1;
  const std::size_t length = strnlen(text, kCachedTextLength);
  const bool cacheable = length < kCachedTextLength;
  const unsigned long long generation = names_generation();
  if (cacheable) {
    for (std::size_t i = 0; i < kCachedTexts; ++i) {
      const CachedText& entry = kept->entries[i];
      if (entry.mixture && entry.length == length && entry.generation == generation &&
          std::memcmp(entry.text, text, length) == 0) {
        kept->in_use[which] = i;
        return entry.mixture.get();
      }
    }
  }
  const SpecificationResult parsed = parse_specification(text, registry_names());
  if (!parsed.ok) {
    report_error(ErrorCode::kUnknownGas, "%s", parsed.message);
    return nullptr;
  }
  MixtureHandle mixture;
  try {
    mixture = std::make_shared<const Mixture>(mixture_of_amounts(parsed.kmol));
  } catch (const std::bad_alloc&) {
    report_error(ErrorCode::kUnknownGas, "no memory left for the gas this text names");
    return nullptr;
  }
  if (!cacheable) {
    kept->uncached[which] = std::move(mixture);
    return kept->uncached[which].get();
  }
  // The next slot that the other place is not using.
  std::size_t slot = kept->next;
  if (slot == kept->in_use[1 - which]) slot = (slot + 1) % kCachedTexts;
  kept->next = (slot + 1) % kCachedTexts;
  CachedText& entry = kept->entries[slot];
  std::memcpy(entry.text, text, length);
  entry.length = length;
  entry.generation = generation;
  entry.mixture = std::move(mixture);
  kept->in_use[which] = slot;
  return entry.mixture.get();
}

}  // namespace tulkvr6::gases
