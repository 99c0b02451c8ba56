// One row of the export table: an ordinal, its calling form, the entry and
// the toolbox function that binds it. Rows are made only by entry() (from a
// catalog row) and entry_outside_catalog(), which check at compile time that
// the entry has its form's C type.
#pragma once

#include <type_traits>

#include "core/failure_value.h"
#include "exports/catalog_rows.h"
#include "exports/entry_forms.h"
#include "exports/export_table.h"
#include "exports/finite_result.h"

namespace tulkvr6 {

// An entry as the table holds it: a pointer of its form's own C type. The
// members share one pointer-sized slot, so an array of these is laid out as
// the array of entries that the gateway reads; holding the typed pointer
// (instead of converting it) keeps the whole table a constant, written by
// the linker and complete before any code of the library runs.
union EntryPointer {
  Tulkvr6Entry none = nullptr;
  Signature<Form::d_d>* d_d;
  Signature<Form::d_dd>* d_dd;
  Signature<Form::d_ddd>* d_ddd;
  Signature<Form::d_dddd>* d_dddd;
  Signature<Form::d_ddddd>* d_ddddd;
  Signature<Form::i_dd>* i_dd;
  Signature<Form::d_ddpp>* d_ddpp;
  Signature<Form::d_ddp14>* d_ddp14;
  Signature<Form::d_dp14>* d_dp14;
  Signature<Form::i_v>* i_v;
  Signature<Form::i_s>* i_s;
  Signature<Form::i_iid>* i_iid;
  Signature<Form::i_i>* i_i;
  Signature<Form::d_id>* d_id;
  Signature<Form::d_idd>* d_idd;
  Signature<Form::d_i>* d_i;
  Signature<Form::d_ii>* d_ii;
  Signature<Form::d_sd>* d_sd;
  Signature<Form::d_sdd>* d_sdd;
  Signature<Form::d_s>* d_s;
  Signature<Form::d_ss>* d_ss;
  Signature<Form::d_v>* d_v;
  Signature<Form::s_v>* s_v;
};
static_assert(sizeof(EntryPointer) == sizeof(Tulkvr6Entry));

template <Form F>
constexpr EntryPointer entry_pointer(Signature<F>* entry) {
  EntryPointer pointer;
  if constexpr (F == Form::d_d) pointer.d_d = entry;
  else if constexpr (F == Form::d_dd) pointer.d_dd = entry;
  else if constexpr (F == Form::d_ddd) pointer.d_ddd = entry;
  else if constexpr (F == Form::d_dddd) pointer.d_dddd = entry;
  else if constexpr (F == Form::d_ddddd) pointer.d_ddddd = entry;
  else if constexpr (F == Form::i_dd) pointer.i_dd = entry;
  else if constexpr (F == Form::d_ddpp) pointer.d_ddpp = entry;
  else if constexpr (F == Form::d_ddp14) pointer.d_ddp14 = entry;
  else if constexpr (F == Form::d_dp14) pointer.d_dp14 = entry;
  else if constexpr (F == Form::i_v) pointer.i_v = entry;
  else if constexpr (F == Form::i_s) pointer.i_s = entry;
  else if constexpr (F == Form::i_iid) pointer.i_iid = entry;
  else if constexpr (F == Form::i_i) pointer.i_i = entry;
  else if constexpr (F == Form::d_id) pointer.d_id = entry;
  else if constexpr (F == Form::d_idd) pointer.d_idd = entry;
  else if constexpr (F == Form::d_i) pointer.d_i = entry;
  else if constexpr (F == Form::d_ii) pointer.d_ii = entry;
  else if constexpr (F == Form::d_sd) pointer.d_sd = entry;
  else if constexpr (F == Form::d_sdd) pointer.d_sdd = entry;
  else if constexpr (F == Form::d_s) pointer.d_s = entry;
  else if constexpr (F == Form::d_ss) pointer.d_ss = entry;
  else if constexpr (F == Form::d_v) pointer.d_v = entry;
  else if constexpr (F == Form::s_v) pointer.s_v = entry;
  return pointer;
}

struct ExportRow {
  int ordinal;
  Form form;
  const char* name;  // the toolbox function that calls this ordinal
  EntryPointer entry;
};

// An entry of form F at an ordinal that no catalog row names. Fn must be a
// function of exactly the form's C type. The table holds it behind the
// check of finite_result.h, so that no entry, present or future, can report
// a result that is not finite as success.
template <Form F, auto Fn>
consteval ExportRow entry_outside_catalog(int ordinal, const char* name) {
  static_assert(std::is_convertible_v<decltype(Fn), Signature<F>*>,
                "the entry's C type is not the one of its form");
  if constexpr (F == Form::s_v) {
    return ExportRow{ordinal, F, name, entry_pointer<F>(Fn)};
  } else {
    return ExportRow{ordinal, F, name, entry_pointer<F>(&FiniteOrFailure<Fn, Signature<F>>::call)};
  }
}

// The entry of a catalog function: its row gives the ordinal, the name and
// the form, whose C type Fn must have.
template <Function Row, auto Fn>
consteval ExportRow entry() {
  constexpr CatalogRow row = catalog_row(Row);
  static_assert(std::is_convertible_v<decltype(Fn), Signature<row.form>*>,
                "the entry's C type is not the one of its catalog row's form");
  return entry_outside_catalog<row.form, Fn>(row.ordinal, row.name);
}

// The catalog function that reads the last-error code (kvrGETLASTERROR):
// the table holds it as it is, so that no call clears the code before it
// is read. Its result is the code, whatever it is.
template <Function Row, auto Fn>
consteval ExportRow error_state_entry() {
  constexpr CatalogRow row = catalog_row(Row);
  static_assert(std::is_convertible_v<decltype(Fn), Signature<row.form>*>,
                "the entry's C type is not the one of its catalog row's form");
  return ExportRow{row.ordinal, row.form, row.name, entry_pointer<row.form>(Fn)};
}

}  // namespace tulkvr6
