// Every member, driven through the gateway's entry: counts, fetches,
// dimension checks, outputs, the element loop, the library error and the
// output map, each against the member's row in the tables.
#include <gtest/gtest.h>

#include <functional>

#include "member_call.h"

namespace gwtest {
namespace {

constexpr int kRows = 2;
constexpr int kCols = 3;  // 2-by-3, so that swapped dimensions show

std::vector<Member> members_where(const std::function<bool(const Member&)>& keep) {
  std::vector<Member> out;
  for (const Member& m : kMembers) {
    if (keep(m)) out.push_back(m);
  }
  return out;
}

std::string member_name(const ::testing::TestParamInfo<Member>& info) {
  return std::string(info.param.name);
}

class MemberTest : public ::testing::TestWithParam<Member> {
 protected:
  const Member& m = GetParam();
  int n = static_cast<int>(m.input_count());
  int k = static_cast<int>(m.output_count());
  // Members without input compute one element into a 1-by-1 output.
  int rows = n == 0 ? 1 : kRows;
  int cols = n == 0 ? 1 : kCols;

  void expect_wrapper_returned_zero() {
    ASSERT_EQ(host().gateway_calls().size(), 1u);
    EXPECT_EQ(host().gateway_calls()[0].wrapper_result, 0);
  }
  void expect_stopped_without_computing() {
    EXPECT_TRUE(library().log.empty()) << "first library call: " << library().log.front();
    EXPECT_TRUE(host().nothing_mapped());
    expect_wrapper_returned_zero();
  }
};

using EveryMember = MemberTest;
using MemberWithInputs = MemberTest;
using MemberWithLaterInputs = MemberTest;
using MemberReadingLastError = MemberTest;

TEST_P(EveryMember, ComputesEveryElementAndMapsItsOutputs) {
  LibraryScript library_script;
  // The settings functions never look at the last-error state, set or not.
  if (!m.reads_last_error) library_script.initial_error_code = 42;

  EXPECT_EQ(call_member(m, exact_counts(m), distinct_inputs(m, rows, cols), library_script), 0);

  // Dispatch: the row's own name and exported wrapper, and the name in the
  // host's context record.
  ASSERT_EQ(host().gateway_calls().size(), 1u);
  const GatewayCall& dispatched = host().gateway_calls()[0];
  EXPECT_STREQ(dispatched.name, std::string(m.name).c_str());
  EXPECT_EQ(dispatched.wrapper, exported_wrapper(m));
  EXPECT_EQ(dispatched.wrapper_result, 0);
  EXPECT_EQ(pvApiCtx, host().own_context_record());
  EXPECT_EQ(pvApiCtx->pstName, dispatched.name);
  EXPECT_TRUE(host().allocations().empty());

  EXPECT_EQ(host().log(), joined({count_checks(m), fetches(m, n), creations(m, k, rows, cols)}));
  const auto elements = static_cast<std::size_t>(rows * cols);
  EXPECT_EQ(library().log, expected_element_calls(m, elements));

  for (int j = 1; j <= k; ++j) {
    SCOPED_TRACE("output " + std::to_string(j));
    const CreatedVariable* out = created_at(n + j);
    ASSERT_NE(out, nullptr);
    ASSERT_NE(out->address, 0u);
    for (std::size_t e = 0; e < elements; ++e) {
      const int call = static_cast<int>(e);
      if (j > 1) {
        EXPECT_EQ(out->reals()[e], programmed_pointer_value(j, call)) << "element " << e;
      } else if (m.ordinal == kLastErrorCodeOrdinal) {
        EXPECT_EQ(out->ints()[e], 42);
      } else if (m.output_types[0] == 'i') {
        EXPECT_EQ(out->ints()[e], programmed_int_result(call)) << "element " << e;
      } else {
        EXPECT_EQ(out->reals()[e], programmed_result(call)) << "element " << e;
      }
    }
    EXPECT_EQ(host().output_slot(j), n + j);
  }
  EXPECT_EQ(host().output_slot(k + 1), kUnmappedSlot);
}

TEST_P(EveryMember, IsRefusedByTheCountChecksBeforeAnyFetch) {
  struct Case {
    int inputs, outputs;
    std::vector<std::string> log;
  };
  const std::vector<std::string> checks = count_checks(m);
  std::vector<Case> cases = {
      {n + 1, k, {checks[0]}},
      {n, k + 1, checks},
      {n + 1, k + 1, {checks[0]}},  // the input count is the one reported
  };
  if (n > 0) cases.push_back({n - 1, k, {checks[0]}});
  if (k > 1) cases.push_back({n, k - 1, checks});
  for (const Case& c : cases) {
    SCOPED_TRACE("inputs " + std::to_string(c.inputs) + ", outputs " + std::to_string(c.outputs));
    HostScript script;
    script.input_count = c.inputs;
    script.output_count = c.outputs;
    EXPECT_EQ(call_member(m, script, distinct_inputs(m, rows, cols)), 0);
    EXPECT_EQ(host().log(), c.log);
    expect_stopped_without_computing();
  }
}

TEST_P(MemberWithInputs, StopsAtTheFirstRefusedFetch) {
  for (int p = 1; p <= n; ++p) {
    SCOPED_TRACE("input " + std::to_string(p));
    HostScript script = exact_counts(m);
    script.refuse_fetch_at = p;
    EXPECT_EQ(call_member(m, script, distinct_inputs(m, rows, cols)), 0);
    EXPECT_EQ(host().log(), joined({count_checks(m), fetches(m, p)}));
    expect_stopped_without_computing();
  }
}

TEST_P(MemberWithLaterInputs, NamesTheFirstInputWhoseShapeDiffers) {
  const std::vector<std::string> names = later_input_names(m);
  ASSERT_EQ(names.size(), static_cast<std::size_t>(n - 1));
  struct Shape {
    int rows, cols;
  };
  // Rows differ; columns differ; both differ with the same element count.
  const Shape wrong[] = {{kRows + 1, kCols}, {kRows, kCols + 1}, {kCols, kRows}};
  for (int p = 2; p <= n; ++p) {
    for (const Shape& shape : wrong) {
      SCOPED_TRACE("input " + std::to_string(p) + " of " + std::to_string(shape.rows) + "x" +
                   std::to_string(shape.cols));
      std::vector<HostMatrix> inputs = distinct_inputs(m, rows, cols);
      // Every later input differs too: only the first is reported, and the
      // ones after it are not fetched.
      for (int q = p; q <= n; ++q) {
        inputs[static_cast<std::size_t>(q - 1)] =
            distinct_input(m.input_types[static_cast<std::size_t>(q - 1)], q, shape.rows, shape.cols);
      }
      EXPECT_EQ(call_member(m, exact_counts(m), std::move(inputs)), 0);
      EXPECT_EQ(host().log(),
                joined({count_checks(m), fetches(m, p),
                        {dimension_error(m, names[static_cast<std::size_t>(p - 2)])}}));
      expect_stopped_without_computing();
    }
  }
}

TEST_P(EveryMember, StopsAtARefusedOutputOrOneWithoutData) {
  for (int j = 1; j <= k; ++j) {
    SCOPED_TRACE("output " + std::to_string(j));
    const std::vector<std::string> before =
        joined({count_checks(m), fetches(m, n), creations(m, j, rows, cols)});

    HostScript refused = exact_counts(m);
    refused.refuse_create_at = n + j;
    EXPECT_EQ(call_member(m, refused, distinct_inputs(m, rows, cols)), 0);
    EXPECT_EQ(host().log(), before);
    expect_stopped_without_computing();

    HostScript dataless = exact_counts(m);
    dataless.null_data_at = n + j;
    EXPECT_EQ(call_member(m, dataless, distinct_inputs(m, rows, cols)), 0);
    EXPECT_EQ(host().log(), joined({before, {missing_data_error(m, j)}}));
    expect_stopped_without_computing();
  }
}

TEST_P(MemberReadingLastError, ReportsTheLibraryErrorAndMapsNothing) {
  // Error at element 2 of 5; a member without inputs has its only element.
  const int elements = n == 0 ? 1 : 5;
  const int failing = n == 0 ? 0 : 2;
  LibraryScript library_script;
  library_script.fail_at_call = failing;

  EXPECT_EQ(call_member(m, exact_counts(m), distinct_inputs(m, 1, elements),
                        library_script),
            0);

  const int r = 1, c = elements;
  EXPECT_EQ(host().log(),
            joined({count_checks(m), fetches(m, n), creations(m, k, r, c),
                    {library_error(library_script.error_text)}}));
  EXPECT_EQ(library().log,
            joined({expected_element_calls(m, static_cast<std::size_t>(failing + 1)), {"237()"}}));
  ASSERT_EQ(host().errors().size(), 1u);
  // The library's own text, as the argument and never as the format.
  EXPECT_EQ(host().errors()[0].argument_address, library().error_text_address);
  EXPECT_TRUE(host().nothing_mapped());
  expect_wrapper_returned_zero();
}

TEST_P(MemberWithInputs, ComputesNothingForEmptyInputs) {
  // 0 rows by 3 columns: the outputs keep both dimensions.
  EXPECT_EQ(call_member(m, exact_counts(m), distinct_inputs(m, 0, kCols)), 0);
  EXPECT_EQ(host().log(), joined({count_checks(m), fetches(m, n), creations(m, k, 0, kCols)}));
  EXPECT_TRUE(library().log.empty());
  for (int j = 1; j <= k; ++j) EXPECT_EQ(host().output_slot(j), n + j) << "output " << j;
  expect_wrapper_returned_zero();
}

INSTANTIATE_TEST_SUITE_P(Members, EveryMember,
                         ::testing::ValuesIn(members_where([](const Member&) { return true; })),
                         member_name);
INSTANTIATE_TEST_SUITE_P(Members, MemberWithInputs,
                         ::testing::ValuesIn(members_where(
                             [](const Member& m) { return m.input_count() > 0; })),
                         member_name);
INSTANTIATE_TEST_SUITE_P(Members, MemberWithLaterInputs,
                         ::testing::ValuesIn(members_where(
                             [](const Member& m) { return m.input_count() > 1; })),
                         member_name);
INSTANTIATE_TEST_SUITE_P(Members, MemberReadingLastError,
                         ::testing::ValuesIn(members_where(
                             [](const Member& m) { return m.reads_last_error; })),
                         member_name);

}  // namespace
}  // namespace gwtest
