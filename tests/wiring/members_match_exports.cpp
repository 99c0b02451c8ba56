// Compiled, never run: the gateway's member tables and the property
// library's export rows must agree on every member, or this file does not
// compile. The gateway reaches an entry only through its ordinal and casts
// it to its family's C type, so a member whose name, ordinal or calling form
// differs from the library's row of that ordinal would call the wrong
// function or call through the wrong type. This is the one place that may
// see both sides: the gateway never includes the library's internals, nor
// the library the gateway.
#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <type_traits>

#include "exports/export_rows.h"
#include "gateway/property_library.h"
#include "gateway/wrappers/all_members.h"

namespace tulkvr6 {
namespace {

// Rows by index, not by pointer: GCC's UndefinedBehaviorSanitizer makes a
// comparison of pointers into the table no constant expression.
inline constexpr std::size_t kNoRow = std::size(kExportRows);
consteval std::size_t row_index(int ordinal) {
  for (std::size_t i = 0; i < std::size(kExportRows); ++i) {
    if (kExportRows[i].ordinal == ordinal) return i;
  }
  return kNoRow;
}
consteval bool has_row(int ordinal) { return row_index(ordinal) != kNoRow; }
consteval bool row_named(int ordinal, std::string_view name) {
  return kExportRows[row_index(ordinal)].name == name;
}
consteval Form form_at(int ordinal) { return kExportRows[row_index(ordinal)].form; }

#define TULKVR6_MEMBER(name, ordinal, Family, inputs, outputs)                              \
  static_assert(has_row(ordinal), #name ": the library has no row of its ordinal");         \
  static_assert(row_named(ordinal, #name),                                                  \
                #name ": the library's row of its ordinal is another function's");          \
  static_assert(std::is_same_v<Signature<form_at(ordinal)>, Family::Form>,                  \
                #name ": the library's row of its ordinal has another calling form");
TULKVR6_ALL_MEMBERS
#undef TULKVR6_MEMBER

// The two entries the gateway binds for itself, whatever the member.
static_assert(export_table_size == static_cast<int>(kTulkvr6ExportSlots));
static_assert(form_at(last_error_code_ordinal) == Form::i_v);
static_assert(form_at(last_error_text_ordinal) == Form::s_v);

// And the other way round: no row of the library that no member calls,
// but for the last-error text.
consteval bool every_row_has_a_member() {
  std::array<bool, kTulkvr6ExportSlots> called{};
#define TULKVR6_MEMBER(name, ordinal, ...) called[ordinal] = true;
  TULKVR6_ALL_MEMBERS
#undef TULKVR6_MEMBER
  called[last_error_text_ordinal] = true;
  for (const ExportRow& row : kExportRows) {
    if (!called[static_cast<std::size_t>(row.ordinal)]) return false;
  }
  return true;
}
static_assert(every_row_has_a_member(), "a row of the library is called by no member");

}  // namespace
}  // namespace tulkvr6
