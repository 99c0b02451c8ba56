#include "sweep_calls.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "export_access.h"
#include "gateway/member_catalog.h"

namespace tulkvr6::sweep {

using testing::entry_at;

std::span<const Row> export_rows() {
  static const std::vector<Row> rows = [] {
    std::vector<Row> all;
    for (const MemberInfo& member : member_catalog()) {
      all.push_back({member.ordinal, testing::form_of(member), member.name});
    }
    all.push_back({testing::kLastErrorTextOrdinal, Form::s_v, "kvrGETLASTERROR (its text)"});
    std::sort(all.begin(), all.end(), [](const Row& a, const Row& b) { return a.ordinal < b.ordinal; });
    return all;
  }();
  return rows;
}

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

double run(const Row& row, const Arguments& a, Outcome& outcome) {
  const int n = row.ordinal;
  const auto& d = a.reals;
  const auto& i = a.integers;
  const auto& s = a.texts;
  double* o = outcome.output.data();
  auto integer = [&](int value) {
    outcome.integer_result = true;
    return static_cast<double>(value);
  };
  switch (row.form) {
    case Form::d_d: return entry_at<Form::d_d>(n)(d[0]);
    case Form::d_dd: return entry_at<Form::d_dd>(n)(d[0], d[1]);
    case Form::d_ddd: return entry_at<Form::d_ddd>(n)(d[0], d[1], d[2]);
    case Form::d_dddd: return entry_at<Form::d_dddd>(n)(d[0], d[1], d[2], d[3]);
    case Form::d_ddddd: return entry_at<Form::d_ddddd>(n)(d[0], d[1], d[2], d[3], d[4]);
    case Form::i_dd: return integer(entry_at<Form::i_dd>(n)(d[0], d[1]));
    case Form::d_ddpp:
      outcome.outputs = 2;
      return entry_at<Form::d_ddpp>(n)(d[0], d[1], &o[0], &o[1]);
    case Form::d_ddp14:
      outcome.outputs = 14;
      return entry_at<Form::d_ddp14>(n)(d[0], d[1], &o[0], &o[1], &o[2], &o[3], &o[4], &o[5],
                                        &o[6], &o[7], &o[8], &o[9], &o[10], &o[11], &o[12], &o[13]);
    case Form::d_dp14:
      outcome.outputs = 14;
      return entry_at<Form::d_dp14>(n)(d[0], &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6],
                                       &o[7], &o[8], &o[9], &o[10], &o[11], &o[12], &o[13]);
    case Form::i_v: return integer(entry_at<Form::i_v>(n)());
    case Form::i_s: return integer(entry_at<Form::i_s>(n)(s[0]));
    case Form::i_iid: return integer(entry_at<Form::i_iid>(n)(i[0], i[1], d[0]));
    case Form::i_i: return integer(entry_at<Form::i_i>(n)(i[0]));
    case Form::d_id: return entry_at<Form::d_id>(n)(i[0], d[0]);
    case Form::d_idd: return entry_at<Form::d_idd>(n)(i[0], d[0], d[1]);
    case Form::d_i: return entry_at<Form::d_i>(n)(i[0]);
    case Form::d_ii: return entry_at<Form::d_ii>(n)(i[0], i[1]);
    case Form::d_sd: return entry_at<Form::d_sd>(n)(s[0], d[0]);
    case Form::d_sdd: return entry_at<Form::d_sdd>(n)(s[0], d[0], d[1]);
    case Form::d_s: return entry_at<Form::d_s>(n)(s[0]);
    case Form::d_ss: return entry_at<Form::d_ss>(n)(s[0], s[1]);
    case Form::d_v: return entry_at<Form::d_v>(n)();
    case Form::s_v: return entry_at<Form::s_v>(n)() == nullptr ? -1.0 : 0.0;
  }
  return 0.0;
}

}  // namespace

Outcome call(const Row& row, const Arguments& arguments) {
  Outcome outcome;
  outcome.output.fill(kUnwritten);
  const auto start = std::chrono::steady_clock::now();
  outcome.value = run(row, arguments, outcome);
  outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  outcome.code = testing::last_error_code();
  outcome.text = testing::last_error_text();
  return outcome;
}

const Row& row_named(const char* name) {
  for (const Row& row : export_rows()) {
    if (std::string_view(row.name) == name) return row;
  }
  throw std::invalid_argument(std::string("no toolbox function ") + name);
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

std::string describe(const Row& row, const Arguments& arguments) {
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
