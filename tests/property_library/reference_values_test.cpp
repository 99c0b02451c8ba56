// Ties every computing entry of the library to the physics its name
// promises: reference-values.csv (tests/data/README.md says how it is made)
// holds, for each, states and an independent value with its tolerance; each
// row is called through the export table of libTULKVR6.so by its function's
// ordinal, in the calling form of its member.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "export_access.h"
#include "verification_csv.h"

namespace tulkvr6::testing {
namespace {

using tulkvr6_test::VerificationRow;

constexpr const char* kTable = "reference-values.csv";

const MemberInfo* member_named(std::string_view name) {
  for (const MemberInfo& member : member_catalog()) {
    if (name == member.name) return &member;
  }
  return nullptr;
}

// Families whose entries compute no property: their behaviour (values kept,
// refused, restored) is what the settings and registry tests check.
bool computes_a_property(const MemberInfo& member) {
  const std::string_view family = member.family;
  return family != "settings and diagnostics" && family != "gas-mixture registry";
}

std::map<std::string, const MemberInfo*> computing_entries() {
  std::map<std::string, const MemberInfo*> entries;
  for (const MemberInfo& member : member_catalog()) {
    if (computes_a_property(member)) entries[member.name] = &member;
  }
  return entries;
}

// Which output a row checks: 0 the returned value, k the k-th result pointer,
// by the output names of the member tables.
int output_index(const VerificationRow& row) {
  if (row.result.empty()) return 0;
  const MemberInfo* member = member_named(row.function);
  if (member == nullptr) {
    ADD_FAILURE() << row.function << " is no toolbox function";
    return 0;
  }
  const std::span<const char* const> names = member->output_names;
  for (std::size_t k = 1; k < names.size(); ++k) {
    if (row.result == names[k]) return static_cast<int>(k);
  }
  ADD_FAILURE() << row.function << " has no output " << row.result;
  return 0;
}

// All outputs of one call: [0] returned, [1..] through the result pointers.
std::vector<double> call(Form form, const VerificationRow& row) {
  const std::string& name = row.function;
  const std::vector<double>& in = row.inputs;
  auto text = [&](std::size_t i) { return row.input_texts.at(i).c_str(); };
  auto id = [&](std::size_t i) { return static_cast<int>(in.at(i)); };
  std::vector<double> out(15, std::numeric_limits<double>::quiet_NaN());
  double* r = out.data() + 1;
  switch (form) {
    case Form::d_d: out[0] = entry_named<Form::d_d>(name)(in.at(0)); break;
    case Form::d_dd: out[0] = entry_named<Form::d_dd>(name)(in.at(0), in.at(1)); break;
    case Form::d_ddd: out[0] = entry_named<Form::d_ddd>(name)(in.at(0), in.at(1), in.at(2)); break;
    case Form::d_dddd:
      out[0] = entry_named<Form::d_dddd>(name)(in.at(0), in.at(1), in.at(2), in.at(3));
      break;
    case Form::d_ddddd:
      out[0] = entry_named<Form::d_ddddd>(name)(in.at(0), in.at(1), in.at(2), in.at(3), in.at(4));
      break;
    case Form::i_dd: out[0] = entry_named<Form::i_dd>(name)(in.at(0), in.at(1)); break;
    case Form::d_ddpp: out[0] = entry_named<Form::d_ddpp>(name)(in.at(0), in.at(1), r, r + 1); break;
    case Form::d_ddp14:
      out[0] = entry_named<Form::d_ddp14>(name)(in.at(0), in.at(1), r, r + 1, r + 2, r + 3, r + 4,
                                                r + 5, r + 6, r + 7, r + 8, r + 9, r + 10, r + 11,
                                                r + 12, r + 13);
      break;
    case Form::d_dp14:
      out[0] = entry_named<Form::d_dp14>(name)(in.at(0), r, r + 1, r + 2, r + 3, r + 4, r + 5,
                                               r + 6, r + 7, r + 8, r + 9, r + 10, r + 11, r + 12,
                                               r + 13);
      break;
    case Form::d_id: out[0] = entry_named<Form::d_id>(name)(id(0), in.at(1)); break;
    case Form::d_idd: out[0] = entry_named<Form::d_idd>(name)(id(0), in.at(1), in.at(2)); break;
    case Form::d_i: out[0] = entry_named<Form::d_i>(name)(id(0)); break;
    case Form::d_ii: out[0] = entry_named<Form::d_ii>(name)(id(0), id(1)); break;
    case Form::d_sd: out[0] = entry_named<Form::d_sd>(name)(text(0), in.at(1)); break;
    case Form::d_sdd: out[0] = entry_named<Form::d_sdd>(name)(text(0), in.at(1), in.at(2)); break;
    case Form::d_s: out[0] = entry_named<Form::d_s>(name)(text(0)); break;
    case Form::d_ss: out[0] = entry_named<Form::d_ss>(name)(text(0), text(1)); break;
    default: ADD_FAILURE() << name << ": add its calling form to call()"; break;
  }
  return out;
}

class ReferenceValues : public ::testing::Test {
 protected:
  const std::vector<VerificationRow> rows_ = tulkvr6_test::read_verification_csv(kTable);
  const std::map<std::string, const MemberInfo*> entries_ = computing_entries();
};

TEST_F(ReferenceValues, EveryComputingEntryHasARow) {
  std::set<std::string> with_rows;
  for (const VerificationRow& row : rows_) with_rows.insert(row.function);
  for (const auto& [name, row] : entries_) {
    EXPECT_EQ(with_rows.count(name), 1u)
        << name << " computes but has no row in " << kTable
        << ": add its cases to tools/reference_values/make_reference_values.py";
  }
}

TEST_F(ReferenceValues, EveryRowNamesAComputingEntry) {
  for (const VerificationRow& row : rows_) {
    EXPECT_EQ(entries_.count(row.function), 1u)
        << row.function << " is not a computing entry (a setting, a registry function or unknown)";
  }
}

TEST_F(ReferenceValues, EveryRowIsReproduced) {
  ASSERT_FALSE(rows_.empty());
  for (const VerificationRow& row : rows_) {
    const auto found = entries_.find(row.function);
    if (found == entries_.end()) continue;  // EveryRowNamesAComputingEntry reports it
    std::string inputs;
    for (const std::string& input : row.input_texts) inputs += " " + input;
    SCOPED_TRACE(row.function + (row.result.empty() ? "" : " -> " + row.result) + " at" + inputs +
                 " (" + row.table + ")");
    const double got = call(form_of(*found->second), row)[static_cast<std::size_t>(output_index(row))];
    EXPECT_EQ(last_error_code(), 0) << last_error_text();
    EXPECT_NEAR(got, row.expected, row.rtol * std::fabs(row.expected));
  }
}

}  // namespace
}  // namespace tulkvr6::testing
