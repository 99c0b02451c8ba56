// The mixture a gas specification text stands for. A Scilab call over a
// matrix usually hands the same text for every element; parsing it once per
// element would cost more than the property. So each thread keeps the
// mixtures of its last few texts, keyed by the text's content (never by its
// address, which Scilab reuses) and by the registry's generation, since a
// text may name a user mixture that changes.
#pragma once

#include "gases/registry.h"

namespace tulkvr6::gases {

// Texts longer than this are parsed each time.
inline constexpr std::size_t kCachedTextLength = 256;
inline constexpr std::size_t kCachedTexts = 8;

// The mixture of a text for this call, in place 0 or 1 (a call that reads
// two texts uses both): it holds until this thread's next call with the same
// place. Null, with code 4 and a text quoting the offending part, for a text
// that is no gas specification.
const Mixture* mixture_of_text(const char* text, int place) noexcept;

}  // namespace tulkvr6::gases
