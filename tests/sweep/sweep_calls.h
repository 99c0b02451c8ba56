// One call of any entry of the library's export table, whatever its form,
// and what it left behind: the result, the results written through
// pointers, the last-error code and text, and how long it took. The entries
// are those of the shipped libTULKVR6.so, reached by ordinal as the gateway
// reaches them.
#pragma once

#include <array>
#include <span>
#include <string>

#include "exports/entry_forms.h"

namespace tulkvr6::sweep {

// An ordinal of the export table, its calling form and the toolbox function
// that calls it.
struct Row {
  int ordinal;
  Form form;
  const char* name;
};

// Every ordinal that the toolbox binds, in ordinal order: each toolbox
// function's, with the form its member's types give, and the last-error text.
std::span<const Row> export_rows();

// The arguments of one call, by type and position; a form takes the ones it
// needs.
struct Arguments {
  std::array<double, 5> reals{};
  std::array<int, 2> integers{};
  std::array<const char*, 2> texts{};
};

struct Outcome {
  double value = 0.0;          // an integer result converted
  bool integer_result = false;
  int outputs = 0;             // results written through pointers
  std::array<double, 14> output{};
  int code = 0;
  std::string text;
  double seconds = 0.0;
};

struct FormShape {
  int reals;
  int integers;
  int texts;
};

// How many arguments of each type a form takes.
FormShape shape_of(Form form) noexcept;

// Calls the row's entry, which must not be null: the sweep checks every
// row's entry before it calls any.
Outcome call(const Row& row, const Arguments& arguments);

// The row of a toolbox function.
const Row& row_named(const char* name);

// The same outcome, bit for bit (NaNs included), code and text.
bool same(const Outcome& a, const Outcome& b) noexcept;

// A double with every digit it needs to be typed back exactly.
std::string exact(double value);

// Arguments as a reader can retype them ("p = 1000.0000000000001" style).
std::string describe(const Row& row, const Arguments& arguments);

}  // namespace tulkvr6::sweep
