// The export table, built from the one list of rows in export_rows.h.
#include "exports/export_table.h"

#include <array>
#include <cstddef>

#include "core/last_error.h"
#include "exports/export_rows.h"

namespace tulkvr6 {

// The table as one object, so that it can be built and initialised whole.
struct ExportTableStorage {
  EntryPointer entries[kTulkvr6ExportSlots];
};

namespace {

// Every ordinal that the gateway binds: the entry of each catalog function
// and the last-error text.
constexpr std::size_t kBoundOrdinals = std::size(kCatalogRows) + 1;

consteval bool ordinals_fit_and_are_unique() {
  std::array<bool, kTulkvr6ExportSlots> taken{};
  for (const ExportRow& row : kExportRows) {
    if (row.ordinal < 1 || static_cast<std::size_t>(row.ordinal) >= kTulkvr6ExportSlots) return false;
    if (taken[static_cast<std::size_t>(row.ordinal)]) return false;
    taken[static_cast<std::size_t>(row.ordinal)] = true;
  }
  return true;
}

consteval Form form_of(int ordinal) {
  for (const ExportRow& row : kExportRows) {
    if (row.ordinal == ordinal) return row.form;
  }
  return Form::d_v;
}

// With no ordinal twice, one row more than the catalog means every catalog
// function has exactly one row.
static_assert(std::size(kExportRows) == kBoundOrdinals,
              "a catalog function has no export row, or an ordinal is extra");
static_assert(ordinals_fit_and_are_unique(), "an ordinal is outside the table or given twice");
static_assert(form_of(235) == Form::i_i && form_of(236) == Form::i_v && form_of(237) == Form::s_v,
              "the last-error entries have fixed forms");

const ExportRow* row_of(int ordinal) noexcept {
  for (const ExportRow& row : kExportRows) {
    if (row.ordinal == ordinal) return &row;
  }
  return nullptr;
}

consteval ExportTableStorage build_export_table() {
  ExportTableStorage table{};
  for (const ExportRow& row : kExportRows) {
    table.entries[static_cast<std::size_t>(row.ordinal)] = row.entry;
  }
  return table;
}

}  // namespace


void report_no_finite_result(Tulkvr6Entry self, const char* arguments) noexcept {
  const char* name = "an entry";
  for (std::size_t ordinal = 1; ordinal < kTulkvr6ExportSlots; ++ordinal) {
    if (TULKVR6_EXPORTS[ordinal] != self) continue;
    if (const ExportRow* row = row_of(static_cast<int>(ordinal))) name = row->name;
    break;
  }
  report_error(ErrorCode::kOutOfRange,
               "%s(%s) has no finite result: the equation gives none at this state", name,
               arguments);
}

}  // namespace tulkvr6

// A constant, so that the table is complete in the library's image: an
// executable that binds it by copy relocation gets every entry too. The
// symbol the gateway binds is this storage, seen as the array of entries
// that the interface declares.
extern "C" {
extern const tulkvr6::ExportTableStorage tulkvr6_export_table_storage;
constinit const tulkvr6::ExportTableStorage tulkvr6_export_table_storage =
    tulkvr6::build_export_table();
}
extern "C" const Tulkvr6Entry TULKVR6_EXPORTS[kTulkvr6ExportSlots]
    __attribute__((alias("tulkvr6_export_table_storage")));
