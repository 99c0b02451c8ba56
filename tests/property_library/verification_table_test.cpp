// Reproduces the published verification values of IF97 and its
// supplementary releases, calling the library only through its export table.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "export_access.h"

namespace tulkvr6::testing {
namespace {

struct Function {
  int ordinal;
  int inputs;  // 1: double f(double); 2: double f(double, double)
};

// The functions that the verification file names, with their ordinals.
const std::map<std::string, Function>& functions() {
  static const std::map<std::string, Function> table = {
      {"kvrVPT", {3, 2}},     {"kvrUPT", {4, 2}},     {"kvrSPT", {5, 2}},
      {"kvrHPT", {6, 2}},     {"kvrCPPT", {7, 2}},    {"kvrWPT", {9, 2}},
      {"kvrVMSPT", {85, 2}},  {"kvrUMSPT", {86, 2}},  {"kvrSMSPT", {87, 2}},
      {"kvrHMSPT", {88, 2}},  {"kvrCPMSPT", {89, 2}}, {"kvrWMSPT", {91, 2}},
      {"kvrP23T", {98, 1}},   {"kvrT23P", {99, 1}},   {"kvrV1PT", {104, 2}},
      {"kvrU1PT", {105, 2}},  {"kvrS1PT", {106, 2}},  {"kvrH1PT", {107, 2}},
      {"kvrCP1PT", {108, 2}}, {"kvrW1PT", {110, 2}},  {"kvrV2PT", {113, 2}},
      {"kvrU2PT", {114, 2}},  {"kvrS2PT", {115, 2}},  {"kvrH2PT", {116, 2}},
      {"kvrCP2PT", {117, 2}}, {"kvrW2PT", {119, 2}},  {"kvrP3RT", {122, 2}},
      {"kvrU3RT", {125, 2}},  {"kvrS3RT", {126, 2}},  {"kvrH3RT", {127, 2}},
      {"kvrCP3RT", {128, 2}}, {"kvrW3RT", {130, 2}},  {"kvrV3PT", {132, 2}},
      {"kvrV5PT", {142, 2}},  {"kvrU5PT", {143, 2}},  {"kvrS5PT", {144, 2}},
      {"kvrH5PT", {145, 2}},  {"kvrCP5PT", {146, 2}}, {"kvrW5PT", {148, 2}},
      {"kvrT1PH", {151, 2}},  {"kvrT1PS", {152, 2}},  {"kvrT2APH", {153, 2}},
      {"kvrT2APS", {154, 2}}, {"kvrT2BPH", {155, 2}}, {"kvrT2BPS", {156, 2}},
      {"kvrT2CPH", {157, 2}}, {"kvrT2CPS", {158, 2}}, {"kvrT2PH", {159, 2}},
      {"kvrT2PS", {160, 2}},  {"kvrT3PH", {161, 2}},  {"kvrT3PS", {162, 2}},
      {"kvrP2B2CH", {165, 1}}, {"kvrH2B2CP", {166, 1}}, {"kvrPST", {169, 1}},
      {"kvrTSP", {171, 1}},   {"kvrP1HS", {254, 2}},  {"kvrP2HS", {256, 2}},
      {"kvrP3HS", {258, 2}},  {"kvrPHS", {262, 2}},   {"kvrTHS", {263, 2}},
      {"kvrROUGHHSSS", {265, 1}}, {"kvrROUGHHSWS", {266, 1}}, {"kvrTB23HS", {268, 2}},
      {"kvrHB13S", {270, 1}}, {"kvrTSHS", {271, 2}},  {"kvrV3PH", {278, 2}},
      {"kvrV3PS", {279, 2}},  {"kvrTPH", {29, 2}},    {"kvrTPS", {30, 2}},
  };
  return table;
}

// Functions of later work (backward equations and the auxiliary boundary
// equations): their rows are skipped and counted. Remove a name here when
// its function is built, and its rows are checked from then on.
const std::set<std::string>& later_functions() {
  static const std::set<std::string> names = {
      "kvrTB23HS", "kvrHB13S", "kvrROUGHHSSS", "kvrROUGHHSWS"};
  return names;
}

// The results of this library that come from an iteration (region-3
// v(p, T), every backward function) are refined until the forward
// equations give the inputs back (TOLERANCE 1e-10): compare them with the
// forward-consistent value.
constexpr double kRefinedTolerance = 1e-9;

struct Row {
  int line;
  std::string function;
  double inputs[3];
  double expected;
  double relative_tolerance;
  std::string consistent;
  std::string table;
};

std::vector<std::string> split_csv(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  fields.push_back(field);
  return fields;
}

double number(const std::string& field) { return field.empty() ? 0.0 : std::stod(field); }

std::vector<Row> verification_rows() {
  std::ifstream file(TULKVR6_SHARED_DATA_DIR "/if97-verification.csv");
  EXPECT_TRUE(file.good()) << "cannot read " TULKVR6_SHARED_DATA_DIR "/if97-verification.csv";
  std::vector<Row> rows;
  std::string line;
  std::getline(file, line);  // header
  EXPECT_EQ(line.rfind("function,in1,in2,in3,expected,rtol,table,consistent", 0), 0u);
  for (int number_of_line = 2; std::getline(file, line); ++number_of_line) {
    if (line.empty()) continue;
    const std::vector<std::string> f = split_csv(line);
    if (f.size() < 8) {
      ADD_FAILURE() << "line " << number_of_line << " has " << f.size() << " fields";
      continue;
    }
    rows.push_back({number_of_line, f[0], {number(f[1]), number(f[2]), number(f[3])},
                    number(f[4]), number(f[5]), f[7], f[6]});
  }
  return rows;
}

TEST(If97VerificationTable, EveryRowOfTheBuiltFunctionsIsReproduced) {
  const std::vector<Row> rows = verification_rows();
  ASSERT_FALSE(rows.empty());
  std::map<std::string, int> skipped;
  int checked = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE("line " + std::to_string(row.line) + ": " + row.function + " (" + row.table + ")");
    const auto found = functions().find(row.function);
    ASSERT_NE(found, functions().end()) << "no ordinal known for " << row.function;
    const Function& function = found->second;
    if (later_functions().count(row.function) != 0) {
      ++skipped[row.function];
      continue;
    }
    const double got = function.inputs == 1 ? call1(function.ordinal, row.inputs[0])
                                            : call2(function.ordinal, row.inputs[0], row.inputs[1]);
    EXPECT_EQ(last_error_code(), 0) << last_error_text();
    const bool refined = !row.consistent.empty();
    const double expected = refined ? std::stod(row.consistent) : row.expected;
    const double tolerance = refined ? kRefinedTolerance : row.relative_tolerance;
    EXPECT_NEAR(got, expected, tolerance * std::fabs(expected) * (1.0 + 1e-6))
        << "inputs " << row.inputs[0] << ", " << row.inputs[1];
    ++checked;
  }
  int skipped_total = 0;
  for (const auto& [name, count] : skipped) {
    skipped_total += count;
    std::cout << "[ skipped  ] " << count << " rows of " << name << " (later work)\n";
  }
  EXPECT_EQ(checked + skipped_total, static_cast<int>(rows.size()));
  EXPECT_GT(checked, 0);
}

// A function listed as later work that starts to compute must be moved out
// of the list, so that its rows are checked.
TEST(If97VerificationTable, FunctionsSkippedAsLaterWorkAreStillNotAvailable) {
  for (const std::string& name : later_functions()) {
    const Function& function = functions().at(name);
    if (function.inputs == 1) {
      call1(function.ordinal, 5.0);
    } else {
      call2(function.ordinal, 100.0, 2000.0);
    }
    EXPECT_EQ(last_error_code(), 7) << name << " computes now: remove it from later_functions()";
  }
}

}  // namespace
}  // namespace tulkvr6::testing
