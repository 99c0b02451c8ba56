// The gateway over the real property library, its element loops spread over
// several threads: the same bits, the same first error and the same
// last-error state as the loop in order, and members with effects in order.
// The thread counts are set here, so nothing depends on the machine's cores.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "gateway/element_threads.h"
#include "gateway/member_catalog.h"
#include "gateway/name_order.h"
#include "host/scriptable_host.h"
#include "verification_csv.h"

using Entry = void (*)(void);
extern "C" const Entry TULKVR6_EXPORTS[];

namespace {

using tulkvr6::MemberInfo;

constexpr int kManyThreads = 5;  // more than one, and not a divisor of the chunk counts

const MemberInfo& member(std::string_view name) {
  const auto catalog = tulkvr6::member_catalog();
  const int row = tulkvr6::row_of_name(catalog, name, [](const MemberInfo& m) {
    return std::string_view(m.name);
  });
  if (row == 0) throw std::invalid_argument(std::string(name) + " is no member");
  return catalog[static_cast<std::size_t>(row - 1)];
}

int row_of(const MemberInfo& m) {
  return static_cast<int>(&m - tulkvr6::member_catalog().data()) + 1;
}

// What a call left: each output's bytes, the error raised, and this
// thread's last-error code and text afterwards.
struct CallResult {
  std::vector<std::vector<unsigned char>> outputs;
  bool mapped = false;
  std::vector<std::string> errors;
  int last_error_code = 0;
  std::string last_error_text;

  bool operator==(const CallResult&) const = default;
};

CallResult call_with_threads(const MemberInfo& m, const std::vector<gwtest::HostMatrix>& inputs,
                             int threads) {
  EXPECT_EQ(tulkvr6::set_element_threads(threads), threads);
  gwtest::HostScript script;
  script.input_count = static_cast<int>(m.input_types.size());
  script.output_count = static_cast<int>(m.output_types.size());
  gwtest::Host& host = gwtest::host();
  host.reset(script, inputs);
  host.call(row_of(m));
  CallResult result;
  for (const gwtest::CreatedVariable& out : host.created()) {
    const std::size_t size = out.type == 'i' ? sizeof(int) : sizeof(double);
    const auto* bytes = reinterpret_cast<const unsigned char*>(out.address);
    result.outputs.emplace_back(bytes, bytes + size * static_cast<std::size_t>(out.rows * out.cols));
  }
  result.mapped = !host.nothing_mapped();
  for (const gwtest::ErrorRaised& error : host.errors()) {
    std::string text = std::to_string(error.code);
    text += ' ';
    text += error.message();
    result.errors.push_back(text);
  }
  result.last_error_code = reinterpret_cast<int (*)()>(TULKVR6_EXPORTS[236])();
  result.last_error_text = reinterpret_cast<const char* (*)()>(TULKVR6_EXPORTS[237])();
  return result;
}

// A 1-by-count matrix of type 'd', 'i' or 'S' whose element k is written
// element(k).
template <typename Element>
gwtest::HostMatrix row_matrix(char type, int count, Element element) {
  gwtest::HostMatrix in;
  in.type = type;
  in.rows = 1;
  in.cols = count;
  for (int k = 0; k < count; ++k) {
    const std::string text = element(k);
    if (type == 'S') {
      in.texts.push_back(text);
    } else if (type == 'i') {
      in.ints.push_back(std::stoi(text));
    } else {
      in.reals.push_back(std::stod(text));
    }
  }
  return in;
}

// The member's inputs over `count` elements, element k from state
// k mod states.size(); a state holds one text per input.
std::vector<gwtest::HostMatrix> tiled(const MemberInfo& m,
                                      const std::vector<std::vector<std::string>>& states,
                                      int count) {
  std::vector<gwtest::HostMatrix> inputs;
  for (std::size_t i = 0; i < m.input_types.size(); ++i) {
    inputs.push_back(row_matrix(m.input_types[i], count, [&](int k) {
      return states[static_cast<std::size_t>(k) % states.size()].at(i);
    }));
  }
  return inputs;
}

// Enough elements for every thread to take part, and a remainder.
int parallel_count(const MemberInfo& m) {
  return static_cast<int>(m.parallel_grain) * kManyThreads + 13;
}

TEST(ParallelLoop, GivesTheBitsOfTheLoopInOrderOverTheReferenceStates) {
  std::map<std::string, std::vector<std::vector<std::string>>> states;
  for (const auto& row : tulkvr6_test::read_verification_csv("reference-values.csv")) {
    states[row.function].push_back(row.input_texts);
  }
  int members_run = 0;
  for (const auto& [name, function_states] : states) {
    const MemberInfo& m = member(name);
    if (m.parallel_grain == 0) continue;
    SCOPED_TRACE(name);
    const auto inputs = tiled(m, function_states, parallel_count(m));
    const CallResult in_order = call_with_threads(m, inputs, 1);
    EXPECT_TRUE(in_order.mapped);
    EXPECT_EQ(call_with_threads(m, inputs, kManyThreads), in_order);
    ++members_run;
  }
  EXPECT_GT(members_run, 300);
}

// The elements of a call made invalid: -1 stands for the last, -2 for the
// middle one.
struct Failures {
  const char* name;
  std::vector<int> at;
};

TEST(ParallelLoop, RaisesTheFirstErrorInStorageOrderAndLeavesItsLastErrorState) {
  const Failures cases[] = {
      {"kvrHPT", {0}},
      {"kvrHPT", {-1}},  // the last element
      {"kvrHPT", {-2}},
      {"kvrHPT", {-1, -2, 3}},  // in the chunks of several threads, the earliest last
      {"kvrgCPGST", {2}},
      {"kvrgCPGST", {-1, -2}},
  };
  for (const Failures& failure : cases) {
    const MemberInfo& m = member(failure.name);
    const int count = parallel_count(m);
    const bool gas = m.input_types[0] == 'S';
    auto inputs = tiled(m, gas ? std::vector<std::vector<std::string>>{{"N2", "25"}, {"AIR", "900"}}
                               : std::vector<std::vector<std::string>>{{"10", "200"}, {"300", "400"}},
                        count);
    // Each failure with its own text, so that the error raised shows which
    // element it came from.
    for (std::size_t j = 0; j < failure.at.size(); ++j) {
      const int at = failure.at[j] == -1 ? count - 1 : failure.at[j] == -2 ? count / 2 : failure.at[j];
      const auto k = static_cast<std::size_t>(at);
      if (gas) {
        std::string unknown = "XE";
        unknown += std::to_string(j);
        unknown += "=1";
        inputs[0].texts[k] = unknown;
      } else {
        inputs[0].reals[k] = -1.0 - static_cast<double>(j);
      }
    }
    std::string trace = failure.name;
    for (int at : failure.at) {
      trace += ' ';
      trace += std::to_string(at);
    }
    SCOPED_TRACE(trace);
    const CallResult in_order = call_with_threads(m, inputs, 1);
    ASSERT_EQ(in_order.errors.size(), 1u);
    EXPECT_FALSE(in_order.mapped);
    EXPECT_NE(in_order.last_error_code, 0);
    const CallResult parallel = call_with_threads(m, inputs, kManyThreads);
    EXPECT_EQ(parallel.errors, in_order.errors);
    EXPECT_FALSE(parallel.mapped);
    EXPECT_EQ(parallel.last_error_code, in_order.last_error_code);
    EXPECT_EQ(parallel.last_error_text, in_order.last_error_text);
  }
}

// The registry's and the settings' members change state element by element:
// however many threads, the elements run in storage order on this thread.
TEST(ParallelLoop, MembersWithEffectsRunInOrderOnTheCallingThread) {
  const int count = 20000;
  const MemberInfo& new_named = member("kvrgNEWIDNAME");
  const gwtest::HostMatrix names = row_matrix('S', 5000, [](int k) { return "ORDER" + std::to_string(k); });
  const CallResult made = call_with_threads(new_named, {names}, kManyThreads);
  ASSERT_TRUE(made.errors.empty()) << made.errors.front();
  std::vector<int> ids(static_cast<std::size_t>(names.cols));
  std::memcpy(ids.data(), made.outputs[0].data(), ids.size() * sizeof(int));
  for (std::size_t k = 1; k < ids.size(); ++k) ASSERT_EQ(ids[k], ids[k - 1] + 1) << k;
  call_with_threads(member("kvrgDELETEGASES"), {}, kManyThreads);

  const MemberInfo& set_last_error = member("kvrSETLASTERROR");
  for (int last : {0, 4}) {
    const gwtest::HostMatrix codes =
        row_matrix('i', count, [&](int k) { return std::to_string(k + 1 == count ? last : k % 7); });
    const CallResult set = call_with_threads(set_last_error, {codes}, kManyThreads);
    EXPECT_EQ(set.last_error_code, last);
  }
  EXPECT_EQ(new_named.parallel_grain, 0);
  EXPECT_EQ(set_last_error.parallel_grain, 0);
}

}  // namespace
