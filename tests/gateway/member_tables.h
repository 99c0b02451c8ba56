// Every Scilab function of the gateway as the tests expect it, read from the
// catalog (catalog/functions.csv): its row in the gateway table, its
// property-library ordinal, the type letters (from its calling form, not
// from the gateway's families) and message names of its inputs, and the
// types and names of its outputs. The tests are parameterised over these
// rows, so a wrong ordinal, name, position or type letter in any one
// wrapper fails a test.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "catalog/functions.h"
#include "gateway/name_order.h"

namespace gwtest {

struct Member {
  std::string_view name;
  int ordinal;
  // One type letter per input, in argument order: 'd' real, 'i' integer,
  // 'S' strings.
  std::string_view input_types;
  // Names that the dimension messages give inputs 2 to N, space separated;
  // input 1 is named by no message.
  std::string_view later_input_names;
  // One type letter per output: 'd' real, 'i' integer.
  std::string_view output_types;
  // Names that the creation messages give outputs 2 to K, space separated;
  // output 1's message names the function itself.
  std::string_view later_output_names;
  // The settings and diagnostics functions never read the last-error code.
  bool reads_last_error = true;

  std::size_t input_count() const { return input_types.size(); }
  std::size_t output_count() const { return output_types.size(); }
};

namespace rows {

// The text behind one member's views: type letters and space-separated
// names, read from its catalog row.
struct MemberText {
  std::array<char, 8> input_types{};
  std::array<char, 16> output_types{};
  std::array<char, 32> later_input_names{};
  std::array<char, 96> later_output_names{};
};

template <std::size_t N>
constexpr void append(std::array<char, N>& text, std::size_t& size, std::string_view part) {
  if (size + part.size() >= N) throw "a catalog row's text does not fit its MemberText field";
  for (char c : part) text[size++] = c;
}

template <std::size_t N>
constexpr void join(std::array<char, N>& text, const std::string_view* first,
                    const std::string_view* last) {
  std::size_t size = 0;
  for (; first != last; ++first) {
    if (size > 0) append(text, size, " ");
    append(text, size, *first);
  }
}

// A calling form reads result_arguments (catalog/functions.csv): d real,
// i integer, s text, v no argument, p one more real output written through
// an address, p14 fourteen of them.
constexpr MemberText text_of(std::string_view form, std::initializer_list<std::string_view> inputs,
                             std::initializer_list<std::string_view> outputs) {
  MemberText text;
  std::size_t in = 0;
  std::size_t out = 0;
  append(text.output_types, out, form.substr(0, 1));
  for (std::size_t i = 2; i < form.size(); ++i) {
    const char c = form[i];
    if (c == 'v') continue;
    if (c != 'p') {
      append(text.input_types, in, c == 's' ? "S" : std::string_view(&c, 1));
      continue;
    }
    int more = 0;
    while (i + 1 < form.size() && form[i + 1] >= '0' && form[i + 1] <= '9') {
      more = 10 * more + (form[++i] - '0');
    }
    for (int k = 0; k < (more == 0 ? 1 : more); ++k) append(text.output_types, out, "d");
  }
  if (inputs.size() != in) throw "a catalog row names another number of inputs than its form has";
  if (outputs.size() + 1 != out) throw "a catalog row names another number of outputs than its form has";
  // Input 1 is named by no message.
  join(text.later_input_names, inputs.size() > 0 ? inputs.begin() + 1 : inputs.end(), inputs.end());
  join(text.later_output_names, outputs.begin(), outputs.end());
  return text;
}

#define GWTEST_UNPAREN(...) __VA_ARGS__
#define TULKVR6_FUNCTION(name, ordinal, form, family, inputs, outputs, ...) \
  text_of(#form, {GWTEST_UNPAREN inputs}, {GWTEST_UNPAREN outputs}),
inline constexpr MemberText kTexts[] = {TULKVR6_CATALOG_FUNCTIONS};
#undef TULKVR6_FUNCTION

constexpr std::string_view view(const auto& text) { return std::string_view(text.data()); }

// The settings and diagnostics families never read the last-error code.
constexpr bool reads_last_error(std::string_view family) {
  return family != "RealGetter" && family != "IntegerGetter" && family != "RealSetter" &&
         family != "IntegerSetter";
}

#define TULKVR6_FUNCTION(name, ordinal, form, family, ...) {#name, ordinal, #family},
struct Row {
  std::string_view name;
  int ordinal;
  std::string_view family;
};
inline constexpr Row kRows[] = {TULKVR6_CATALOG_FUNCTIONS};
#undef TULKVR6_FUNCTION
#undef GWTEST_UNPAREN

}  // namespace rows

// Every catalog function, in the catalog's order (grouped by family).
inline constexpr auto kMembers = [] {
  std::array<Member, std::size(rows::kRows)> members{};
  for (std::size_t i = 0; i < members.size(); ++i) {
    const rows::MemberText& text = rows::kTexts[i];
    members[i] = Member{rows::kRows[i].name,
                        rows::kRows[i].ordinal,
                        rows::view(text.input_types),
                        rows::view(text.later_input_names),
                        rows::view(text.output_types),
                        rows::view(text.later_output_names),
                        rows::reads_last_error(rows::kRows[i].family)};
  }
  return members;
}();

// The gateway table: row i (from 1) is kGatewayOrder[i - 1], the names in
// the gateway's order (name_order.h, whose order a test of its own checks).
inline constexpr auto kGatewayOrder = [] {
  std::array<std::string_view, kMembers.size()> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = kMembers[i].name;
  std::sort(names.begin(), names.end(), tulkvr6::name_before);
  return names;
}();

// Ordinals of the property library's error entries.
inline constexpr int kSetLastErrorOrdinal = 235;
inline constexpr int kLastErrorCodeOrdinal = 236;
inline constexpr int kLastErrorTextOrdinal = 237;
inline constexpr int kOrdinalCount = 443;

// The table is in the gateway's order (checked where the recording library
// is built), so a name is found by halving.
constexpr bool gateway_order_sorted() {
  for (std::size_t i = 1; i < kGatewayOrder.size(); ++i) {
    if (!tulkvr6::name_before(kGatewayOrder[i - 1], kGatewayOrder[i])) return false;
  }
  return true;
}

// Row (from 1) of a name in the gateway table, 0 when absent.
constexpr int gateway_row(std::string_view name) {
  return tulkvr6::row_of_name(kGatewayOrder, name, [](std::string_view n) { return n; });
}

// Whether a space-separated list of names holds the member that calls an
// ordinal (kvrGETLASTERROR for the last-error code).
constexpr bool ordinal_named_in(std::string_view names, int ordinal) {
  for (const Member& m : kMembers) {
    if (m.ordinal != ordinal) continue;
    for (std::size_t at = names.find(m.name); at != std::string_view::npos;
         at = names.find(m.name, at + 1)) {
      const std::size_t end = at + m.name.size();
      if ((at == 0 || names[at - 1] == ' ') && (end == names.size() || names[end] == ' ')) return true;
    }
  }
  return false;
}

// Index into kMembers of the member that calls an ordinal, -1 when none.
constexpr int member_of_ordinal(int ordinal) {
  for (std::size_t i = 0; i < kMembers.size(); ++i) {
    if (kMembers[i].ordinal == ordinal) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace gwtest
