// The export table by which the gateway binds the library: index = ordinal,
// each entry a C function of its row's form, unused ordinals null.
#pragma once

#include <cstddef>

using Tulkvr6Entry = void (*)();

inline constexpr std::size_t kTulkvr6ExportSlots = 443;

extern "C" {
__attribute__((visibility("default"))) extern const Tulkvr6Entry
    TULKVR6_EXPORTS[kTulkvr6ExportSlots];
}
