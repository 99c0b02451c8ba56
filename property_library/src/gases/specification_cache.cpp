#include "gases/specification_cache.h"

#include <array>
#include <cstring>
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

thread_local TextCache cache;

}  // namespace

bool mixture_of_text(const char* text, MixtureHandle& out) noexcept {
  const std::size_t length = strnlen(text, kCachedTextLength);
  const bool cacheable = length < kCachedTextLength;
  const unsigned long long generation = names_generation();
  if (cacheable) {
    for (const CachedText& entry : cache.entries) {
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
    CachedText& slot = cache.entries[cache.next];
    cache.next = (cache.next + 1) % kCachedTexts;
    std::memcpy(slot.text, text, length);
    slot.length = length;
    slot.generation = generation;
    slot.mixture = out;
  }
  return true;
}

}  // namespace tulkvr6::gases
