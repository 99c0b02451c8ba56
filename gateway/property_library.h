// The property library as the gateway sees it: its export table, indexed by
// ordinal, and the copy of the entries the gateway uses, taken once when the
// gateway is loaded.
#pragma once

#pragma GCC visibility push(default)
extern "C" {
typedef void (*Tulkvr6Entry)(void);
extern const Tulkvr6Entry TULKVR6_EXPORTS[];  // index = ordinal; unused ordinals are null
}
#pragma GCC visibility pop

namespace tulkvr6 {

inline constexpr int last_error_code_ordinal = 236;
inline constexpr int last_error_text_ordinal = 237;
// The table holds at least this many entries, ordinals 0 to 442.
inline constexpr int export_table_size = 443;

// Null where the loaded property library lacks the ordinal: such an entry is
// never called, the function that needs it reports it instead.
extern Tulkvr6Entry bound_entries[export_table_size];

inline Tulkvr6Entry bound_entry(int ordinal) { return bound_entries[ordinal]; }

}  // namespace tulkvr6
