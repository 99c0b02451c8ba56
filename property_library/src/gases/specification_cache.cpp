#include "gases/specification_cache.h"

#include <array>
#include <cstring>
#include <memory>
#include <new>

#include "core/last_error.h"
#include "gases/specification_text.h"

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
  std::size_t next = 0;  // the slot a new text takes, round robin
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

bool mixture_of_text(const char* text, MixtureHandle& out) noexcept {
  const std::size_t length = strnlen(text, kCachedTextLength);
  TextCache* const kept = this_threads_cache();
  const bool cacheable = length < kCachedTextLength && kept != nullptr;
  const unsigned long long generation = names_generation();
  if (cacheable) {
    for (const CachedText& entry : kept->entries) {
      if (entry.mixture && entry.length == length && entry.generation == generation &&
          std::memcmp(entry.text, text, length) == 0) {
        out = entry.mixture;
        return true;
      }
    }
  }
  const SpecificationResult parsed = parse_specification(text, registry_names());
  if (!parsed.ok) {
    report_error(ErrorCode::kUnknownGas, "%s", parsed.message);
    return false;
  }
  try {
    out = std::make_shared<const Mixture>(mixture_of_amounts(parsed.kmol));
  } catch (const std::bad_alloc&) {
    report_error(ErrorCode::kUnknownGas, "no memory left for the gas of this specification");
    return false;
  }
  if (cacheable) {
    CachedText& slot = kept->entries[kept->next];
    kept->next = (kept->next + 1) % kCachedTexts;
    std::memcpy(slot.text, text, length);
    slot.length = length;
    slot.generation = generation;
    slot.mixture = out;
  }
  return true;
}

}  // namespace tulkvr6::gases
