// The last-error state belongs to the calling thread: eight threads call
// entries at once, half of the calls failing, while settings are read and
// written, and every thread must read back exactly its own codes and texts.
// With one error state for the whole process a thread reads another's code
// or text (and a text that another thread is rewriting), so this test runs
// under ThreadSanitizer as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <functional>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "export_access.h"

namespace tulkvr6::testing {
namespace {

constexpr int kThreads = 8;
constexpr int kRounds = 1000;

// One call of a thread's script and what it must leave behind.
struct Call {
  std::string what;
  std::function<double()> run;
  std::string must_name;  // failing calls: a part of the text that names the value
};

struct Outcome {
  std::uint64_t bits;
  int code;
  std::string text;
};

struct Step {
  Call call;
  Outcome expected;
};

double as_double(int value) { return static_cast<double>(value); }

// A number as the error texts print these plain ones ("-2.5", "1137").
std::string plain(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Thread k's own mix: good calls of several kinds (direct, iterative,
// saturation, settings getters, a setter writing the value in force) and as
// many failing calls, each with values of its own so that a text from
// another thread cannot pass for it.
std::vector<Call> calls_of(int k) {
  const int hpt = ordinal_of("kvrHPT");
  const int r3pt = ordinal_of("kvrR3PT");
  const int pst = ordinal_of("kvrPST");
  const int h3rt = ordinal_of("kvrH3RT");
  const int hstx = ordinal_of("kvrHSTX");
  const int conductivity = ordinal_of("kvrTHERMCONDPT");
  const int set_tolerance = ordinal_of("kvrSETTOLERANCE");
  const int get_tolerance = ordinal_of("kvrGETTOLERANCE");
  const int set_delta_ts = ordinal_of("kvrSETDELTATS");
  const int get_max_iteration = ordinal_of("kvrGETMAXITERATION");
  std::vector<Call> script;
  for (int j = 0; j < 4; ++j) {
    const double p_good = 1.0 + k + 0.25 * j;
    const double t_good = 20.0 + 30.0 * j;
    const double p_r3 = 250.0 + k;
    const double t_r3 = 375.0 + j;
    const double p_high = 1100.0 + 10.0 * k + j;
    const double rho_bad = -(1.0 + 100.0 * k + j);
    const double x_bad = 2.0 + k + 0.5 * j;
    const double tolerance_bad = -(1.0 + k + 0.5 * j);
    script.push_back(Call{"HPT good", [=] { return call2(hpt, p_good, t_good); }, ""});
    script.push_back(Call{"HPT above 1000 bar", [=] { return call2(hpt, p_high, 300.0); },
                      "p = " + plain(p_high) + " bar"});
    script.push_back(Call{"R3PT good", [=] { return call2(r3pt, p_r3, t_r3); }, ""});
    script.push_back(Call{"H3RT rho not positive", [=] { return call2(h3rt, rho_bad, 400.0); },
                      "rho = " + plain(rho_bad) + " kg/m^3"});
    script.push_back(Call{"PST good", [=] { return call1(pst, 100.0 + 10.0 * k + j); }, ""});
    script.push_back(Call{"HSTX x above 1", [=] { return call2(hstx, 100.0, x_bad); },
                      "x = " + plain(x_bad)});
    script.push_back(Call{"GETTOLERANCE", [=] { return entry_at<Form::d_v>(get_tolerance)(); }, ""});
    script.push_back(Call{"SETTOLERANCE refused",
                      [=] { return entry_at<Form::d_d>(set_tolerance)(tolerance_bad); },
                      "TOLERANCE = " + plain(tolerance_bad)});
    script.push_back(Call{"SETDELTATS in force",
                      [=] { return entry_at<Form::d_d>(set_delta_ts)(1e-3); }, ""});
    const double t_above_conductivity = 1000.0 + 10.0 * k + j;
    script.push_back(Call{"THERMCONDPT above its release's range",
                      [=] { return call2(conductivity, p_good, t_above_conductivity); },
                      "t = " + plain(t_above_conductivity)});
    script.push_back(Call{"GETMAXITERATION",
                      [=] { return as_double(entry_at<Form::i_v>(get_max_iteration)()); }, ""});
    script.push_back(Call{"R3PT below the B23 line", [=] { return call2(r3pt, 50.0 + k + j, 400.0); },
                      "p = " + plain(50.0 + k + j) + " bar"});
  }
  // Each thread starts its script somewhere else, so that different kinds of
  // calls meet at the same moment.
  std::rotate(script.begin(), script.begin() + 3 * k, script.end());
  return script;
}

Outcome outcome_of(const Call& call) {
  const double value = call.run();
  const int code = last_error_code();
  return {std::bit_cast<std::uint64_t>(value), code, last_error_text()};
}

// Thread k's script with the expected bits, code and text of every call,
// taken on this thread before any other thread runs.
std::vector<Step> script_of(int k) {
  std::vector<Step> script;
  for (Call& call : calls_of(k)) {
    Outcome expected = outcome_of(call);
    script.push_back({std::move(call), std::move(expected)});
  }
  return script;
}

struct Mismatches {
  int count = 0;
  std::vector<std::string> first;
  void add(std::string what) {
    ++count;
    if (first.size() < 5) first.push_back(std::move(what));
  }
};

// A failure's NaN has fixed bits too, and a refused setter returns the
// value in force, which no thread changes: every outcome is compared whole.
void run_script(const std::vector<Step>& script, std::latch& start, Mismatches& mismatches) {
  start.arrive_and_wait();
  for (int round = 0; round < kRounds; ++round) {
    for (const Step& step : script) {
      const Outcome got = outcome_of(step.call);
      if (got.bits != step.expected.bits || got.code != step.expected.code ||
          got.text != step.expected.text) {
        mismatches.add(step.call.what + ": code " + std::to_string(got.code) + ", text \"" +
                       got.text + "\"; expected code " + std::to_string(step.expected.code) +
                       ", text \"" + step.expected.text + "\"");
      }
    }
  }
}

TEST(LastErrorThreads, EveryThreadReadsItsOwnCodesAndTexts) {
  std::vector<std::vector<Step>> scripts;
  for (int k = 0; k < kThreads; ++k) {
    scripts.push_back(script_of(k));
    for (const Step& step : scripts.back()) {
      SCOPED_TRACE(step.call.what);
      const Outcome& expected = step.expected;
      if (step.call.must_name.empty()) {
        ASSERT_EQ(expected.code, 0) << expected.text;
        ASSERT_TRUE(std::isfinite(std::bit_cast<double>(expected.bits)));
      } else {
        ASSERT_NE(expected.code, 0);
        ASSERT_NE(expected.text.find(step.call.must_name), std::string::npos)
            << "\"" << expected.text << "\" does not name " << step.call.must_name;
      }
    }
  }

  std::vector<Mismatches> mismatches(scripts.size());
  std::latch start(static_cast<std::ptrdiff_t>(scripts.size()));
  std::vector<std::thread> threads;
  for (std::size_t k = 0; k < scripts.size(); ++k) {
    threads.emplace_back(run_script, std::cref(scripts[k]), std::ref(start), std::ref(mismatches[k]));
  }
  for (std::thread& thread : threads) thread.join();

  for (std::size_t k = 0; k < scripts.size(); ++k) {
    SCOPED_TRACE("thread " + std::to_string(k));
    EXPECT_EQ(mismatches[k].count, 0) << ::testing::PrintToString(mismatches[k].first);
  }
}

}  // namespace
}  // namespace tulkvr6::testing
