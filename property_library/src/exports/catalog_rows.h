// The toolbox's functions as the export table sees them: the name, ordinal,
// calling form and codes of every row of the catalog (catalog/functions.csv).
#pragma once

#include <cstddef>

#include "catalog/functions.h"
#include "exports/entry_forms.h"

namespace tulkvr6 {

struct CatalogRow {
  const char* name;
  int ordinal;
  Form form;
  // The codes that name what the function computes; the export rows of the
  // regular shapes (regular_rows.h) are read from them.
  const char* property;
  const char* qualifier;
  const char* arguments;
  const char* given;
};

#define TULKVR6_FUNCTION(name, ordinal, form, family, inputs, outputs, property, qualifier, \
                         arguments, given, range)                                           \
  CatalogRow{#name, ordinal, Form::form, property, qualifier, arguments, given},
inline constexpr CatalogRow kCatalogRows[] = {TULKVR6_CATALOG_FUNCTIONS};
#undef TULKVR6_FUNCTION

// A catalog row named by its function, so that a misspelt name does not
// compile: Function::kvrHPT is the index of kvrHPT's row.
#define TULKVR6_FUNCTION(name, ...) name,
enum class Function : std::size_t { TULKVR6_CATALOG_FUNCTIONS };
#undef TULKVR6_FUNCTION

constexpr const CatalogRow& catalog_row(Function function) {
  return kCatalogRows[static_cast<std::size_t>(function)];
}

}  // namespace tulkvr6
