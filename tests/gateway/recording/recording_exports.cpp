// The export table of the recording property library: an entry of the
// right calling form for every ordinal a member calls, the last-error code
// and text, and null everywhere else. Built once per test executable; an
// executable that must meet a library lacking some entries defines
// GWTEST_MISSING_MEMBERS (their names), and their entries stay null.
#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "../member_tables.h"
#include "export_table.h"
#include "recording_library.h"

namespace gwtest {
namespace {

// The tables themselves must hold what the gateway is checked against.
static_assert(gateway_order_sorted(), "the expected gateway table is not in the gateway's order");

constexpr bool every_member_has_one_row_and_own_ordinal() {
  std::array<bool, kOrdinalCount> taken{};
  for (const Member& m : kMembers) {
    if (gateway_row(m.name) == 0) return false;
    if (m.ordinal < 0 || m.ordinal >= kOrdinalCount) return false;
    const auto ordinal = static_cast<std::size_t>(m.ordinal);
    if (taken[ordinal]) return false;
    taken[ordinal] = true;
  }
  return true;
}
static_assert(every_member_has_one_row_and_own_ordinal());

constexpr bool is_missing(int ordinal) {
#ifdef GWTEST_MISSING_MEMBERS
  return ordinal_named_in(GWTEST_MISSING_MEMBERS, ordinal);
#else
  return ordinal < 0;
#endif
}

template <char Letter>
struct Argument;
template <>
struct Argument<'d'> {
  using type = double;
};
template <>
struct Argument<'i'> {
  using type = int;
};
template <>
struct Argument<'S'> {
  using type = const char*;
};
template <std::size_t>
using ResultPointer = double*;

// The entry of member Index: its inputs by value in argument order, then one
// result pointer for each output after the first; it returns output 1's type.
template <int Index, typename Inputs = std::make_index_sequence<kMembers[Index].input_types.size()>,
          typename Pointers = std::make_index_sequence<kMembers[Index].output_types.size() - 1>>
struct RecordingEntry;

template <int Index, std::size_t... I, std::size_t... P>
struct RecordingEntry<Index, std::index_sequence<I...>, std::index_sequence<P...>> {
  static constexpr const Member& member = kMembers[Index];
  using Result = typename Argument<member.output_types[0]>::type;

  static Result call(typename Argument<member.input_types[I]>::type... inputs,
                     ResultPointer<P>... results) {
    recording::EntryCall c(member.ordinal);
    (c.add(inputs), ...);
    (c.add(results), ...);
    if constexpr (std::is_same_v<Result, int>) {
      return c.finish_int();
    } else {
      return c.finish_real();
    }
  }
};

using Entry = void (*)(void);

// The typed entry for an ordinal; Entry-typed null where there is none.
template <int Ordinal>
constexpr auto typed_entry() {
  if constexpr (is_missing(Ordinal)) {
    return Entry{nullptr};
  } else if constexpr (Ordinal == kLastErrorCodeOrdinal) {
    return &recording::last_error_code;
  } else if constexpr (Ordinal == kLastErrorTextOrdinal) {
    return &recording::last_error_text;
  } else if constexpr (member_of_ordinal(Ordinal) >= 0) {
    return &RecordingEntry<member_of_ordinal(Ordinal)>::call;
  } else {
    return Entry{nullptr};
  }
}

template <int Ordinal>
struct EntryAt {
  static constexpr auto pointer = typed_entry<Ordinal>();
};

}  // namespace
}  // namespace gwtest

using gwtest::Entry;
using gwtest::EntryAt;

extern "C" __attribute__((visibility("default"))) const Entry
    TULKVR6_EXPORTS[gwtest::kOrdinalCount] = {GWTEST_EXPORT_TABLE_ENTRIES(EntryAt)};
