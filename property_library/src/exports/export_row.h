// One row of the export table: an ordinal, its calling form, the entry and
// the toolbox function that binds it. Rows are made only by entry() and
// pending(), which check at compile time that the entry has its form's C type.
#pragma once

#include <type_traits>

#include "core/failure_value.h"
#include "exports/entry_forms.h"
#include "exports/export_table.h"

namespace tulkvr6 {

struct ExportRow {
  int ordinal;
  Form form;
  const char* name;     // the toolbox function that calls this ordinal
  const char* missing;  // null when computed; else what this version lacks for it
  Tulkvr6Entry (*erased)() noexcept;  // the entry, as the table stores it
};

template <Form F, auto Fn>
Tulkvr6Entry erased_entry() noexcept {
  return reinterpret_cast<Tulkvr6Entry>(static_cast<Signature<F>*>(Fn));
}

// A computed entry. Fn must be a function of exactly the form's C type.
template <Form F, auto Fn>
consteval ExportRow entry(int ordinal, const char* name) {
  static_assert(std::is_convertible_v<decltype(Fn), Signature<F>*>,
                "the entry's C type is not the one of its form");
  return ExportRow{ordinal, F, name, nullptr, &erased_entry<F, Fn>};
}

// Sets "not available" for the entry of this ordinal (text from its row).
void report_not_available(int ordinal) noexcept;

// An entry whose physics this version does not have: one body for every
// form, which fails through the last-error state and writes NaN through any
// result pointer, so that no caller ever sees a made-up number.
template <int Ordinal, typename Function> struct NotAvailable;
template <int Ordinal, typename Result, typename... Arguments>
struct NotAvailable<Ordinal, Result(Arguments...)> {
  static Result call(Arguments... arguments) noexcept {
    (poison(arguments), ...);
    report_not_available(Ordinal);
    return failure_value<Result>();
  }

 private:
  static void poison(double* result) noexcept {
    if (result != nullptr) *result = kNaN;
  }
  template <typename Other>
  static void poison(Other) noexcept {}
};

template <Form F, int Ordinal>
consteval ExportRow pending(const char* name, const char* missing) {
  return ExportRow{Ordinal, F, name, missing,
                   &erased_entry<F, &NotAvailable<Ordinal, Signature<F>>::call>};
}

}  // namespace tulkvr6
