// Scilab's texts as the UTF-8 bytes the gateway reads: one buffer holds
// every text of a matrix, each ended by a NUL, and an array their
// addresses. Needs no Scilab: the conversion of a text that is not ASCII is
// handed in.
#pragma once

#include <cstddef>

#include "growable_array.h"

namespace tulkvr6::bridge {

// The UTF-8 bytes of a text, NUL-ended, in memory from malloc; null when
// there is no memory for them.
using WideToUtf8 = char* (*)(const wchar_t* text);

// Replaces `bytes` and `addresses` (keeping the room they have) by
// the `count` texts. An ASCII text is its own UTF-8, copied as it stands, on
// the worker pool for a large matrix; a matrix with another text is
// converted in order on the calling thread. Throws std::bad_alloc.
void convert_texts(const wchar_t* const* texts, std::size_t count, WideToUtf8 to_utf8,
                   GrowableArray<char>& bytes, GrowableArray<char*>& addresses);

}  // namespace tulkvr6::bridge
