// The gateway's entry: the input-count word, the host's API context record,
// indices outside the table, and the order of the table's rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string_view>
#include <vector>

#include "gateway/name_order.h"

#include "member_call.h"

namespace gwtest {
namespace {

TEST(Dispatch, ClampsANegativeInputCountToZeroAndLeavesOthersAlone) {
  struct Case {
    const char* function;
    int input_count;
    int word_after;
    bool computes;
  };
  const Case cases[] = {
      {"kvrGETTOLERANCE", -1, 0, true},   {"kvrGETTOLERANCE", INT_MIN, 0, true},
      {"kvrGETTOLERANCE", 0, 0, true},    {"kvrHPT", -2, 0, false},
      {"kvrHPT", 2, 2, true},             {"kvrHPT", 3, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.function) + " with input count " + std::to_string(c.input_count));
    const Member& m = member_named(c.function);
    HostScript script = exact_counts(m);
    script.input_count = c.input_count;
    EXPECT_EQ(call_member(m, script, distinct_inputs(m, 1, 1)), 0);
    EXPECT_EQ(host().input_count_word(), c.word_after);
    EXPECT_EQ(library().log.empty(), !c.computes);
    EXPECT_EQ(host().output_slot(1) == kUnmappedSlot, !c.computes);
  }
}

TEST(Dispatch, CreatesTheContextRecordOnceAndNamesEachCallInIt) {
  const Member& first = member_named("kvrHPT");
  HostScript script = exact_counts(first);
  script.context = HostScript::Context::null;
  EXPECT_EQ(call_member(first, script, distinct_inputs(first, 1, 1)), 0);

  ASSERT_EQ(host().allocations().size(), 1u);
  const Allocation& a = host().allocations()[0];
  EXPECT_EQ(a.size, sizeof(void*));
  EXPECT_EQ(a.file, "sci_tulkvr6_lib");
  EXPECT_EQ(a.line, 758);
  ASSERT_NE(a.result, nullptr);
  EXPECT_EQ(static_cast<void*>(pvApiCtx), a.result);
  ASSERT_EQ(host().gateway_calls().size(), 1u);
  EXPECT_EQ(pvApiCtx->pstName, host().gateway_calls()[0].name);
  const ApiContext* record = pvApiCtx;

  // A later call, which the host refuses, reuses the record and still names
  // its own function in it.
  const Member& second = member_named("kvrgNEWID");
  HostScript refused = exact_counts(second);
  refused.context = HostScript::Context::unchanged;
  refused.output_count = 2;
  EXPECT_EQ(call_member(second, refused, {}), 0);
  EXPECT_TRUE(host().allocations().empty());
  EXPECT_EQ(pvApiCtx, record);
  ASSERT_EQ(host().gateway_calls().size(), 1u);
  EXPECT_STREQ(host().gateway_calls()[0].name, "kvrgNEWID");
  EXPECT_EQ(pvApiCtx->pstName, host().gateway_calls()[0].name);
}

TEST(Dispatch, DoesNotDispatchWhenTheContextRecordCannotBeAllocated) {
  const Member& m = member_named("kvrHPT");
  HostScript script = exact_counts(m);
  script.context = HostScript::Context::null;
  script.allocation_fails = true;
  EXPECT_EQ(call_member(m, script, distinct_inputs(m, 1, 1)), 0);
  EXPECT_EQ(pvApiCtx, nullptr);
  EXPECT_TRUE(host().gateway_calls().empty());
  EXPECT_TRUE(library().log.empty());
  ASSERT_EQ(host().errors().size(), 1u);
  EXPECT_EQ(host().errors()[0].code, 999);
  EXPECT_FALSE(host().errors()[0].message().empty());

  // Once memory is there again, the next call allocates and runs.
  script.allocation_fails = false;
  EXPECT_EQ(call_member(m, script, distinct_inputs(m, 1, 1)), 0);
  EXPECT_EQ(host().allocations().size(), 1u);
  EXPECT_NE(pvApiCtx, nullptr);
  EXPECT_EQ(host().output_slot(1), 3);
}

TEST(Dispatch, RefusesAnIndexOutsideTheTable) {
  const int past_the_end = static_cast<int>(kGatewayOrder.size()) + 1;
  for (int index : {0, -1, past_the_end, 1000, INT_MAX, INT_MIN}) {
    SCOPED_TRACE("index " + std::to_string(index));
    host().reset(HostScript{}, {});
    reset_library({});
    EXPECT_EQ(host().call(index), 0);
    EXPECT_TRUE(host().gateway_calls().empty());
    EXPECT_TRUE(host().allocations().empty());
    EXPECT_EQ(pvApiCtx, host().own_context_record());
    EXPECT_EQ(pvApiCtx->pstName, nullptr);
    ASSERT_EQ(host().errors().size(), 1u);
    EXPECT_EQ(host().errors()[0].code, 999);
    EXPECT_NE(host().errors()[0].message().find(std::to_string(index)), std::string::npos)
        << host().errors()[0].message();
  }
}

// Every member test reaches its wrapper through the row that this order
// gives its name, so the order itself is shown on names of its own.
TEST(Dispatch, OrdersRowsByNameWithoutCaseDigitsFirstAndPrefixesFirst) {
  std::vector<std::string_view> names = {"kvrH1PT",         "kvrgVIDT",   "kvrGETABSOLUTEGASCONSTANT",
                                         "kvrgDELETEGASID", "kvrCPPTX",   "kvrCPEXPANSIONPTPEFF",
                                         "kvrCP5PT",        "kvrCPPT",    "kvrgGASESCOUNT",
                                         "kvrGETTOLERANCEMODE"};
  std::sort(names.begin(), names.end(), tulkvr6::name_before);
  const std::vector<std::string_view> expected = {
      "kvrCP5PT",        "kvrCPEXPANSIONPTPEFF",      "kvrCPPT",
      "kvrCPPTX",        "kvrgDELETEGASID",           "kvrGETABSOLUTEGASCONSTANT",
      "kvrGETTOLERANCEMODE", "kvrgGASESCOUNT",       "kvrgVIDT",
      "kvrH1PT"};
  EXPECT_EQ(names, expected);
  EXPECT_EQ(tulkvr6::compare_names("kvrHPT", "kvrhpt"), 0);
}

}  // namespace
}  // namespace gwtest
