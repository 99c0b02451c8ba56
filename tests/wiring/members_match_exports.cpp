// Compiled, never run: each catalog row's calling form (the C type of the
// library's entry, which the export table checks) must be its gateway
// family's signature, or this file does not compile. The gateway reaches an
// entry only through its ordinal and casts it to its family's C type, so a
// row whose form and family differ would call through the wrong type. This
// is the one place that may see both sides: the gateway never includes the
// library's internals, nor the library the gateway.
#include <type_traits>

#include "catalog/functions.h"
#include "exports/export_rows.h"
#include "gateway/property_library.h"
#include "gateway/wrappers/all_members.h"

namespace tulkvr6 {
namespace {

#define TULKVR6_FUNCTION(name, ordinal, form, Family, ...)                         \
  static_assert(std::is_same_v<Signature<Form::form>, Family::Form>,              \
                #name ": its form is not the C type of its family " #Family);
TULKVR6_CATALOG_FUNCTIONS
#undef TULKVR6_FUNCTION

consteval Form form_at(int ordinal) {
  for (const ExportRow& row : kExportRows) {
    if (row.ordinal == ordinal) return row.form;
  }
  return Form::d_v;
}

// The two entries the gateway binds for itself, whatever the member.
static_assert(export_table_size == static_cast<int>(kTulkvr6ExportSlots));
static_assert(form_at(last_error_code_ordinal) == Form::i_v);
static_assert(form_at(last_error_text_ordinal) == Form::s_v);

}  // namespace
}  // namespace tulkvr6
