#include "sweep_calls.h"

#include <bit>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "core/last_error.h"
#include "exports/export_rows.h"

namespace tulkvr6::sweep {

FormShape shape_of(Form form) noexcept {
  switch (form) {
    case Form::d_d: return {1, 0, 0};
    case Form::d_dd: return {2, 0, 0};
    case Form::d_ddd: return {3, 0, 0};
    case Form::d_dddd: return {4, 0, 0};
    case Form::d_ddddd: return {5, 0, 0};
    case Form::i_dd: return {2, 0, 0};
    case Form::d_ddpp: return {2, 0, 0};
    case Form::d_ddp14: return {2, 0, 0};
    case Form::d_dp14: return {1, 0, 0};
    case Form::i_v: return {0, 0, 0};
    case Form::i_s: return {0, 0, 1};
    case Form::i_iid: return {1, 2, 0};
    case Form::i_i: return {0, 1, 0};
    case Form::d_id: return {1, 1, 0};
    case Form::d_idd: return {2, 1, 0};
    case Form::d_i: return {0, 1, 0};
    case Form::d_ii: return {0, 2, 0};
    case Form::d_sd: return {1, 0, 1};
    case Form::d_sdd: return {2, 0, 1};
    case Form::d_s: return {0, 0, 1};
    case Form::d_ss: return {0, 0, 2};
    case Form::d_v: return {0, 0, 0};
    case Form::s_v: return {0, 0, 0};
  }
  return {0, 0, 0};
}

namespace {

// Written into every result pointer first, so that a pointer the entry
// leaves alone shows.
constexpr double kUnwritten = -9.87654321e123;

double run(const ExportRow& row, const Arguments& a, Outcome& outcome) {
  const EntryPointer& e = row.entry;
  const auto& d = a.reals;
  const auto& i = a.integers;
  const auto& s = a.texts;
  double* o = outcome.output.data();
  auto integer = [&](int value) {
    outcome.integer_result = true;
    return static_cast<double>(value);
  };
  switch (row.form) {
    case Form::d_d: return e.d_d(d[0]);
    case Form::d_dd: return e.d_dd(d[0], d[1]);
    case Form::d_ddd: return e.d_ddd(d[0], d[1], d[2]);
    case Form::d_dddd: return e.d_dddd(d[0], d[1], d[2], d[3]);
    case Form::d_ddddd: return e.d_ddddd(d[0], d[1], d[2], d[3], d[4]);
    case Form::i_dd: return integer(e.i_dd(d[0], d[1]));
    case Form::d_ddpp:
      outcome.outputs = 2;
      return e.d_ddpp(d[0], d[1], &o[0], &o[1]);
    case Form::d_ddp14:
      outcome.outputs = 14;
      return e.d_ddp14(d[0], d[1], &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &o[8],
                       &o[9], &o[10], &o[11], &o[12], &o[13]);
    case Form::d_dp14:
      outcome.outputs = 14;
      return e.d_dp14(d[0], &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &o[8], &o[9],
                      &o[10], &o[11], &o[12], &o[13]);
    case Form::i_v: return integer(e.i_v());
    case Form::i_s: return integer(e.i_s(s[0]));
    case Form::i_iid: return integer(e.i_iid(i[0], i[1], d[0]));
    case Form::i_i: return integer(e.i_i(i[0]));
    case Form::d_id: return e.d_id(i[0], d[0]);
    case Form::d_idd: return e.d_idd(i[0], d[0], d[1]);
    case Form::d_i: return e.d_i(i[0]);
    case Form::d_ii: return e.d_ii(i[0], i[1]);
    case Form::d_sd: return e.d_sd(s[0], d[0]);
    case Form::d_sdd: return e.d_sdd(s[0], d[0], d[1]);
    case Form::d_s: return e.d_s(s[0]);
    case Form::d_ss: return e.d_ss(s[0], s[1]);
    case Form::d_v: return e.d_v();
    case Form::s_v: return e.s_v() == nullptr ? -1.0 : 0.0;
  }
  return 0.0;
}

}  // namespace

Outcome call(const ExportRow& row, const Arguments& arguments) {
  Outcome outcome;
  outcome.output.fill(kUnwritten);
  const auto start = std::chrono::steady_clock::now();
  outcome.value = run(row, arguments, outcome);
  outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  outcome.code = last_error_code();
  outcome.text = last_error_text();
  return outcome;
}

const ExportRow& row_named(const char* name) {
  for (const ExportRow& row : kExportRows) {
    if (std::string_view(row.name) == name) return row;
  }
  throw std::invalid_argument(std::string("no export row ") + name);
}

bool same(const Outcome& a, const Outcome& b) noexcept {
  if (std::bit_cast<std::uint64_t>(a.value) != std::bit_cast<std::uint64_t>(b.value)) return false;
  for (int k = 0; k < a.outputs; ++k) {
    if (std::bit_cast<std::uint64_t>(a.output[static_cast<std::size_t>(k)]) !=
        std::bit_cast<std::uint64_t>(b.output[static_cast<std::size_t>(k)])) {
      return false;
    }
  }
  return a.code == b.code && a.text == b.text;
}

namespace {

std::string text_argument(const char* text) {
  const std::string_view view(text);
  std::string shown = "\"";
  for (std::size_t k = 0; k < view.size() && k < 24; ++k) {
    const auto byte = static_cast<unsigned char>(view[k]);
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, byte < 0x20 || byte >= 0x7f ? "\\x%02x" : "%c", byte);
    shown += escaped;
  }
  if (view.size() > 24) shown += "... (" + std::to_string(view.size()) + " bytes)";
  return shown + "\"";
}

}  // namespace

std::string exact(double value) {
  char number[40];
  std::snprintf(number, sizeof number, "%.17g", value);
  return number;
}

std::string describe(const ExportRow& row, const Arguments& arguments) {
  const FormShape shape = shape_of(row.form);
  std::string text = std::string(row.name) + "(";
  auto add = [&](const std::string& argument) {
    if (text.back() != '(') text += ", ";
    text += argument;
  };
  for (int k = 0; k < shape.texts; ++k) add(text_argument(arguments.texts[static_cast<std::size_t>(k)]));
  for (int k = 0; k < shape.integers; ++k) add(std::to_string(arguments.integers[static_cast<std::size_t>(k)]));
  for (int k = 0; k < shape.reals; ++k) add(exact(arguments.reals[static_cast<std::size_t>(k)]));
  return text + ")";
}

}  // namespace tulkvr6::sweep
