// One call of any row of the export table, whatever its form, and what it
// left behind: the result, the results written through pointers, the
// last-error code and text, and how long it took.
#pragma once

#include <array>
#include <string>

#include "exports/export_row.h"

namespace tulkvr6::sweep {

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

Outcome call(const ExportRow& row, const Arguments& arguments);

// The row of a toolbox function, from the export table.
const ExportRow& row_named(const char* name);

// The same outcome, bit for bit (NaNs included), code and text.
bool same(const Outcome& a, const Outcome& b) noexcept;

// A double with every digit it needs to be typed back exactly.
std::string exact(double value);

// Arguments as a reader can retype them ("p = 1000.0000000000001" style).
std::string describe(const ExportRow& row, const Arguments& arguments);

}  // namespace tulkvr6::sweep
