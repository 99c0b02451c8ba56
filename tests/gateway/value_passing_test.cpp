// Values reach the library and come back unchanged, whatever they are, and
// dimensions too large to hold never lead the gateway into the elements.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

#include "member_call.h"

namespace gwtest {
namespace {

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(ValuePassing, NonFiniteAndSignedZeroRealsPassBothWaysUnchanged) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<double> values = {nan, -inf, -0.0, 4.9e-324};
  const Member& m = member_named("kvrHPT");
  std::vector<HostMatrix> inputs = distinct_inputs(m, 1, 4);
  inputs[0].reals = values;
  inputs[1].reals = {inf, -0.0, nan, -1e308};
  LibraryScript library_script;
  library_script.results = values;

  EXPECT_EQ(call_member(m, exact_counts(m), std::move(inputs), library_script), 0);
  EXPECT_EQ(library().log, expected_element_calls(m, 4));
  const CreatedVariable* out = created_at(3);
  ASSERT_NE(out, nullptr);
  for (std::size_t e = 0; e < values.size(); ++e) {
    EXPECT_TRUE(same_bits(out->reals()[e], values[e])) << "element " << e;
  }
  EXPECT_EQ(host().output_slot(1), 3);
}

TEST(ValuePassing, AnyIntegerPassesBothWaysUnchanged) {
  const std::vector<double> extremes = {INT_MIN, -1, 0, INT_MAX};
  // Integer results from real, text and integer inputs, and a setter.
  for (const char* name : {"kvrPHASESTATEPT", "kvrgNEWIDGS", "kvrgADDGASM", "kvrgDELETEGASID",
                           "kvrSETMAXITERATION"}) {
    SCOPED_TRACE(name);
    const Member& m = member_named(name);
    std::vector<HostMatrix> inputs = distinct_inputs(m, 2, 2);
    for (HostMatrix& input : inputs) {
      if (input.type == 'i') input.ints = {INT_MAX, 0, -1, INT_MIN};
    }
    LibraryScript library_script;
    library_script.results = extremes;
    EXPECT_EQ(call_member(m, exact_counts(m), std::move(inputs), library_script), 0);
    EXPECT_EQ(library().log, expected_element_calls(m, 4));
    const CreatedVariable* out = created_at(static_cast<int>(m.input_count()) + 1);
    ASSERT_NE(out, nullptr);
    for (std::size_t e = 0; e < extremes.size(); ++e) {
      EXPECT_EQ(out->ints()[e], static_cast<int>(extremes[e])) << "element " << e;
    }
  }
}

TEST(ValuePassing, HugeDimensionsNeverReachTheElements) {
  struct Case {
    const char* function;
    int rows, cols;
    bool refuse;  // else the output comes without data
  };
  const Case cases[] = {
      {"kvrHPT", 70000, 70000, true},
      {"kvrHPT", INT_MAX, INT_MAX, false},
      {"kvrVUSHCVWDERPTPT", 70000, 70000, false},
      {"kvrgNEWIDGS", INT_MAX, 2, true},
      {"kvrSETTOLERANCE", 65536, 65536, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.function) + " " + std::to_string(c.rows) + "x" +
                 std::to_string(c.cols));
    const Member& m = member_named(c.function);
    std::vector<HostMatrix> inputs;
    for (char type : m.input_types) {
      HostMatrix huge;
      huge.type = type;
      huge.rows = c.rows;
      huge.cols = c.cols;
      huge.without_data = true;
      inputs.push_back(huge);
    }
    HostScript script = exact_counts(m);
    const int first_output = static_cast<int>(m.input_count()) + 1;
    (c.refuse ? script.refuse_create_at : script.null_data_at) = first_output;
    EXPECT_EQ(call_member(m, script, std::move(inputs)), 0);
    EXPECT_EQ(host().log().back(),
              c.refuse ? create_entry(first_output, m.output_types[0], c.rows, c.cols)
                       : missing_data_error(m, 1));
    EXPECT_TRUE(library().log.empty());
    EXPECT_TRUE(host().nothing_mapped());
  }
}

}  // namespace
}  // namespace gwtest
