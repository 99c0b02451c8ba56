#include "gateway/wrappers/element_wise.h"

#include <cstdio>
#include <cstring>

namespace tulkvr6 {
namespace {

constexpr int own_error_code = 999;
constexpr int output_map_base = 7168;

unsigned long name_length(const char* fname) { return std::strlen(fname); }

// The data of stack index lr begin at element lr of the stack, in elements
// of the matrix's type. Computed in unsigned arithmetic, so that any index
// the host hands out yields an address without undefined behaviour, and a
// null address can be recognised before a pointer is ever formed.
std::uintptr_t data_address(int lr, char letter) {
  const std::uintptr_t element_size = letter == 'i' ? sizeof(int) : sizeof(double);
  const auto offset =
      static_cast<std::uintptr_t>(static_cast<std::intptr_t>(lr) - 1) * element_size;
  return reinterpret_cast<std::uintptr_t>(stack_) + offset;
}

// Our own message texts carry only names from the member tables, never text
// from the user or the library, so they may serve as the format; the
// function's name is always the one argument.
template <typename... Parts>
void raise_named(char* fname, const char* pattern, Parts... parts) {
  char format[256];
  std::snprintf(format, sizeof format, pattern, parts...);
  Scierror(own_error_code, format, fname);
}

}  // namespace

bool check_argument_counts(char* fname, int inputs, int outputs) {
  int minimum = inputs;
  int maximum = inputs;
  const unsigned long length = name_length(fname);
  if (checkrhs_(fname, &minimum, &maximum, length) == 0) return false;
  minimum = outputs;
  maximum = outputs;
  return checklhs_(fname, &minimum, &maximum, length) != 0;
}

bool fetch_inputs(char* fname, std::span<const char> letters,
                  std::span<const char* const> names, Dimensions& dims,
                  std::span<std::uintptr_t> data) {
  for (std::size_t i = 0; i < letters.size(); ++i) {
    int position = static_cast<int>(i) + 1;
    char type[2] = {letters[i], '\0'};
    int rows = 0;
    int columns = 0;
    if (letters[i] == 'S') {
      // The host writes the address of the text array, at full pointer width.
      char** texts = nullptr;
      if (getrhsvar_(&position, type, &rows, &columns, reinterpret_cast<int*>(&texts), 1) == 0) {
        return false;
      }
      data[i] = reinterpret_cast<std::uintptr_t>(texts);
    } else {
      int lr = 0;
      if (getrhsvar_(&position, type, &rows, &columns, &lr, 1) == 0) return false;
      data[i] = data_address(lr, letters[i]);
    }
    if (i == 0) {
      dims = {rows, columns};
    } else if (rows != dims.rows || columns != dims.columns) {
      raise_named(fname,
                  "%%s: argument %s: dimension of this argument matrix doesn't equal to "
                  "previous one.",
                  names[i]);
      return false;
    }
  }
  return true;
}

bool create_outputs(char* fname, const char* function_name, std::span<const char> letters,
                    std::span<const char* const> extra_names, int first_position,
                    Dimensions dims, std::span<std::uintptr_t> data) {
  for (std::size_t j = 0; j < letters.size(); ++j) {
    int position = first_position + static_cast<int>(j);
    char type[2] = {letters[j], '\0'};
    int rows = dims.rows;
    int columns = dims.columns;
    int lr = 0;
    if (createvar_(&position, type, &rows, &columns, &lr, 1) == 0) return false;
    data[j] = data_address(lr, letters[j]);
    if (data[j] == 0) {
      if (j == 0) {
        raise_named(fname, "%%s: Function %s: can't create output matrix.", function_name);
      } else {
        const char* output = extra_names[j - 1];
        raise_named(fname, "%%s: Function %s: can't create matrix for output parameter %s.",
                    output, output);
      }
      return false;
    }
  }
  return true;
}

bool entries_bound(char* fname, int ordinal, bool reads_last_error) {
  int missing = -1;
  if (bound_entry(ordinal) == nullptr) {
    missing = ordinal;
  } else if (reads_last_error && bound_entry(last_error_code_ordinal) == nullptr) {
    missing = last_error_code_ordinal;
  } else if (reads_last_error && bound_entry(last_error_text_ordinal) == nullptr) {
    missing = last_error_text_ordinal;
  }
  if (missing < 0) return true;
  raise_named(fname, "%%s: property library entry %d is missing.", missing);
  return false;
}

void map_outputs(int inputs, int outputs) {
  for (int j = 1; j <= outputs; ++j) intersci_[output_map_base + j] = inputs + j;
}

std::int64_t element_count(Dimensions dims) {
  if (dims.rows <= 0 || dims.columns <= 0) return 0;
  return std::int64_t{dims.rows} * std::int64_t{dims.columns};
}

void raise_library_error() {
  const auto last_error_text =
      reinterpret_cast<const char* (*)()>(bound_entry(last_error_text_ordinal));
  const char* text = last_error_text();
  // The text is the argument, never the format: whatever it holds is shown
  // as it stands.
  Scierror(own_error_code, "Kelvara 6.5 error: %s",
           text != nullptr ? text : "the property library gave no error text");
}

}  // namespace tulkvr6
