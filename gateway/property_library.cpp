#include "gateway/property_library.h"

#include "gateway/wrappers/all_members.h"

namespace tulkvr6 {

Tulkvr6Entry bound_entries[export_table_size] = {};

namespace {

// The ordinals the gateway calls: every member's entry and the two
// last-error entries. Only these are read, so a table that holds no more
// than the entries the gateway needs is never read past.
#define TULKVR6_MEMBER(name, ordinal, ...) ordinal,
constexpr int used_ordinals[] = {TULKVR6_ALL_MEMBERS last_error_code_ordinal,
                                 last_error_text_ordinal};
#undef TULKVR6_MEMBER

constexpr bool within_table() {
  for (int ordinal : used_ordinals) {
    if (ordinal < 0 || ordinal >= export_table_size) return false;
  }
  return true;
}
static_assert(within_table());

// Runs when the gateway is loaded, after the loader has resolved
// TULKVR6_EXPORTS. It only copies: a missing entry is reported by the
// function that needs it, when it is called.
[[gnu::constructor]] void bind_property_library() {
  for (int ordinal : used_ordinals) bound_entries[ordinal] = TULKVR6_EXPORTS[ordinal];
}

}  // namespace
}  // namespace tulkvr6
