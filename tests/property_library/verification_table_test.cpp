// Reproduces the published verification values of IF97 and its
// supplementary releases, calling the library only through its export table.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "export_access.h"
#include "verification_csv.h"

namespace tulkvr6::testing {
namespace {

using tulkvr6_test::read_verification_csv;
using tulkvr6_test::VerificationRow;

// The ROUGH functions give their boundary equation's own value, as its
// release prints it: no refinement, so the printed value is what they match.
bool gives_its_equations_value(const std::string& name) { return name.rfind("kvrROUGH", 0) == 0; }

// The results of this library that come from an iteration (region-3
// v(p, T), every backward function) are refined until the forward
// equations give the inputs back (TOLERANCE 1e-10): compare them with the
// forward-consistent value.
constexpr double kRefinedTolerance = 1e-9;

// Calls a one- or two-input function of the table.
double call_function(const std::string& name, const std::vector<double>& inputs) {
  return member_named(name).input_types.size() == 1 ? call1(name, inputs.at(0))
                                                    : call2(name, inputs.at(0), inputs.at(1));
}

TEST(If97VerificationTable, EveryRowIsReproduced) {
  const std::vector<VerificationRow> rows = read_verification_csv("if97-verification.csv");
  ASSERT_FALSE(rows.empty());
  for (const VerificationRow& row : rows) {
    SCOPED_TRACE("line " + std::to_string(row.line) + ": " + row.function + " (" + row.table + ")");
    ASSERT_NO_THROW(member_named(row.function)) << "no toolbox function " << row.function;
    const double got = call_function(row.function, row.inputs);
    EXPECT_EQ(last_error_code(), 0) << last_error_text();
    const bool refined = row.consistent.has_value() && !gives_its_equations_value(row.function);
    const double expected = refined ? *row.consistent : row.expected;
    const double tolerance = refined ? kRefinedTolerance : row.rtol;
    EXPECT_NEAR(got, expected, tolerance * std::fabs(expected) * (1.0 + 1e-6))
        << "inputs " << row.inputs.at(0) << ", " << (row.inputs.size() > 1 ? row.inputs[1] : 0.0);
  }
}

}  // namespace
}  // namespace tulkvr6::testing
