// The backward equations of IF97 and its supplementary releases, called as
// the equations they are: every backward row of the verification file is
// reproduced to the digits that its release prints.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "if97/backward.h"
#include "if97/if97.h"
#include "verification_csv.h"

namespace {

using tulkvr6_test::VerificationRow;

// The verification file is in the toolbox's units, bar and degrees Celsius.
enum class Quantity { pressure, temperature, enthalpy, entropy, volume };

double to_release_units(Quantity q, double value) {
  if (q == Quantity::pressure) return value / 10.0;
  if (q == Quantity::temperature) return value + 273.15;
  return value;
}

// One function name of the file (in the tables whose title contains
// `table`, or in every table when it is empty) and the equation that it
// names, taking its arguments in the name's order.
struct Equation {
  const char* function;
  const char* table;
  Quantity result;
  Quantity first, second;
  double (*two)(double, double);
  double (*one)(double);
};

Equation two_arguments(const char* function, const char* table, Quantity result, Quantity first,
                       Quantity second, double (*f)(double, double)) {
  return {function, table, result, first, second, f, nullptr};
}

const Equation* equation_for(const std::vector<Equation>& equations, const VerificationRow& row) {
  for (const Equation& e : equations) {
    if (row.function == e.function && row.table.find(e.table) != std::string::npos) return &e;
  }
  return nullptr;
}

// Half a unit of the last of `digits` significant digits of the value.
double half_last_digit(double value, int digits) {
  const double exponent = std::floor(std::log10(std::fabs(value)));
  return 0.5 * std::pow(10.0, exponent - digits + 1) * (1.0 + 1e-9);
}

// Every row of the named functions in the release's tables (their titles
// begin with `release`) must have its equation; each is reproduced to the
// printed digits.
void reproduce_release(const std::string& release, int printed_digits,
                       const std::vector<Equation>& equations) {
  const auto rows = tulkvr6_test::read_verification_csv("if97-verification.csv");
  int checked = 0;
  for (const VerificationRow& row : rows) {
    if (row.table.rfind(release, 0) != 0) continue;
    bool named = false;
    for (const Equation& e : equations) named = named || row.function == e.function;
    if (!named) continue;
    SCOPED_TRACE(row.function + " " + row.table);
    const Equation* e = equation_for(equations, row);
    ASSERT_NE(e, nullptr) << "no equation for this row";
    const double expected = to_release_units(e->result, row.expected);
    const double got =
        e->two != nullptr
            ? e->two(to_release_units(e->first, row.inputs.at(0)),
                     to_release_units(e->second, row.inputs.at(1)))
            : e->one(to_release_units(e->first, row.inputs.at(0)));
    EXPECT_NEAR(got, expected, half_last_digit(expected, printed_digits))
        << "inputs " << row.inputs.at(0) << (row.inputs.size() > 1 ? ", " : "")
        << (row.inputs.size() > 1 ? std::to_string(row.inputs[1]) : "");
    ++checked;
  }
  EXPECT_GT(checked, 0) << "no rows of " << release;
}

constexpr Quantity P = Quantity::pressure;
constexpr Quantity T = Quantity::temperature;
constexpr Quantity H = Quantity::enthalpy;
constexpr Quantity S = Quantity::entropy;

// IF97 prints its backward check values with nine significant digits. The
// unqualified names take the region of their table and choose the subregion.
TEST(If97Backward, TemperatureOfRegions1And2ReproducesTheReleaseTables) {
  using namespace if97;
  reproduce_release(
      "IF97", 9,
      {
          two_arguments("kvrT1PH", "", T, P, H, region1_temperature_ph),
          two_arguments("kvrTPH", "Table 7", T, P, H, region1_temperature_ph),
          two_arguments("kvrT2APH", "", T, P, H, region2a_temperature_ph),
          two_arguments("kvrT2BPH", "", T, P, H, region2b_temperature_ph),
          two_arguments("kvrT2CPH", "", T, P, H, region2c_temperature_ph),
          two_arguments("kvrT2PH", "", T, P, H, region2_temperature_ph),
          two_arguments("kvrTPH", "Table 24", T, P, H, region2_temperature_ph),
          two_arguments("kvrT1PS", "", T, P, S, region1_temperature_ps),
          two_arguments("kvrTPS", "Table 9", T, P, S, region1_temperature_ps),
          two_arguments("kvrT2APS", "", T, P, S, region2a_temperature_ps),
          two_arguments("kvrT2BPS", "", T, P, S, region2b_temperature_ps),
          two_arguments("kvrT2CPS", "", T, P, S, region2c_temperature_ps),
          two_arguments("kvrT2PS", "", T, P, S, region2_temperature_ps),
          two_arguments("kvrTPS", "Table 29", T, P, S, region2_temperature_ps),
      });
}

// The supplementary releases print ten significant digits.
TEST(If97Backward, PressureOfRegions1And2FromHSReproducesTheReleaseTables) {
  using namespace if97;
  reproduce_release("SR2-01", 10,
                    {
                        two_arguments("kvrP1HS", "", P, H, S, region1_pressure_hs),
                        two_arguments("kvrPHS", "Table 3", P, H, S, region1_pressure_hs),
                        two_arguments("kvrP2HS", "", P, H, S, region2_pressure_hs),
                        two_arguments("kvrPHS", "Table 9", P, H, S, region2_pressure_hs),
                    });
}

}  // namespace
