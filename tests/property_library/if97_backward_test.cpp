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

Equation one_argument(const char* function, const char* table, Quantity result, Quantity first,
                      double (*f)(double)) {
  return {function, table, result, first, first, nullptr, f};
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
constexpr Quantity V = Quantity::volume;

// Check values that the verification file does not hold, in the release's
// own units, for equations of one argument.
struct PrintedValue {
  double (*equation)(double);
  double argument;
  double value;
};

void reproduce_printed(const std::vector<PrintedValue>& values, int printed_digits) {
  for (const PrintedValue& v : values) {
    EXPECT_NEAR(v.equation(v.argument), v.value, half_last_digit(v.value, printed_digits))
        << "at " << v.argument;
  }
}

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

TEST(If97Backward, Region3FromPHAndPSReproducesTheReleaseTables) {
  using namespace if97;
  reproduce_release("SR3-03", 10,
                    {
                        two_arguments("kvrT3PH", "", T, P, H, region3_temperature_ph),
                        two_arguments("kvrV3PH", "", V, P, H, region3_specific_volume_ph),
                        two_arguments("kvrT3PS", "", T, P, S, region3_temperature_ps),
                        two_arguments("kvrV3PS", "", V, P, S, region3_specific_volume_ps),
                    });
  // The region-3 saturation pressures, MPa from kJ/kg and kJ/(kg K).
  reproduce_printed({{region3_saturation_pressure_h, 1700.0, 1.724175718e1},
                     {region3_saturation_pressure_h, 2000.0, 2.193442957e1},
                     {region3_saturation_pressure_h, 2400.0, 2.018090839e1},
                     {region3_saturation_pressure_s, 3.8, 1.687755057e1},
                     {region3_saturation_pressure_s, 4.2, 2.164451789e1},
                     {region3_saturation_pressure_s, 5.2, 1.668968482e1}},
                    10);
}

TEST(If97Backward, Region3AndTheBoundariesFromHSReproduceTheReleaseTables) {
  using namespace if97;
  reproduce_release(
      "SR4-04", 10,
      {
          two_arguments("kvrP3HS", "", P, H, S, region3_pressure_hs),
          two_arguments("kvrPHS", "Table 5", P, H, S, region3_pressure_hs),
          one_argument("kvrROUGHHSWS", "", H, S, saturated_liquid_enthalpy_s),
          one_argument("kvrROUGHHSSS", "", H, S, saturated_vapour_enthalpy_s),
          one_argument("kvrHB13S", "", H, S, b13_enthalpy),
          two_arguments("kvrTB23HS", "", T, H, S, b23_temperature_hs),
          two_arguments("kvrTSHS", "", T, H, S, saturation_temperature_hs),
          two_arguments("kvrTHS", "Table 29", T, H, S, saturation_temperature_hs),
      });
}

// The limits that the (h, s) equations are chosen by are states of the
// forward equations, checked to ten digits; a slip in typing one would send
// states near it to the wrong equation.
TEST(If97Backward, TheLimitsOfTheHSEquationsAreTheForwardStatesTheyName) {
  using namespace if97;
  const auto liquid = [](double t) { return region1<Order::first>(saturation_pressure(t), t); };
  const auto vapour = [](double t) { return region2<Order::first>(saturation_pressure(t), t); };
  const struct {
    const char* name;
    double limit, forward;
  } limits[] = {
      {"s'(273.15 K)", kSaturatedLiquidEntropyAt273, liquid(273.15).s},
      {"s'(623.15 K)", kSaturatedLiquidEntropyAt623, liquid(623.15).s},
      {"s''(623.15 K)", kSaturatedVapourEntropyAt623, vapour(623.15).s},
      {"s''(273.15 K)", kSaturatedVapourEntropyAt273, vapour(273.15).s},
      {"s_B13min", kB13MinEntropy, region1<Order::first>(100.0, 623.15).s},
      {"s_c", kRegion3abEntropy, region3_rho_T<Order::first>(kCriticalDensity,
                                                            kCriticalTemperature).s},
  };
  for (const auto& l : limits) {
    EXPECT_NEAR(l.limit, l.forward, half_last_digit(l.limit, 10))
        << l.name;
  }
}

}  // namespace
