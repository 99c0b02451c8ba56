// The species table as the build writes it from nasa7-gases.csv, evaluated
// by the polynomials: the reference values the data's README prints at
// 298.15 K, molar masses from the standard atomic weights, and polynomials
// that meet where their ranges join.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "gas_physics/nasa7.h"
#include "gas_physics/gas_species.h"

namespace tulkvr6::gases {
namespace {

constexpr double kR = 8.314462618;  // kJ/(kmol K)
constexpr double kT298 = 298.15;

const Species& species(const char* name) {
  const Species* found = find_species(name);
  EXPECT_NE(found, nullptr) << name;
  return *found;
}

TEST(GasSpecies, TheTableHoldsTheDataInItsOrder) {
  ASSERT_EQ(species_table().size(), 22u);
  const char* first_18[] = {"N2", "O2",  "AR",  "CO2", "H2O", "CO",   "H2",   "HE",  "NE",
                            "SO2", "NO", "NO2", "N2O", "CH4", "C2H6", "C3H8", "NH3", "H2S"};
  for (std::size_t i = 0; i < 18; ++i) EXPECT_STREQ(species_table()[i].name, first_18[i]);
  EXPECT_EQ(find_species("co2"), nullptr);  // the table's names are upper case
}

TEST(GasSpecies, HeatCapacitiesAt298KAreTheDataReadmesChecks) {
  const std::pair<const char*, double> cases[] = {
      {"N2", 3.5028}, {"CO2", 4.4663}, {"H2O", 4.0397}, {"AR", 2.5}};
  for (const auto& [name, expected] : cases)
    EXPECT_NEAR(cp_over_r(species(name), kT298), expected, 5e-5) << name;
}

TEST(GasSpecies, EnthalpiesOfFormationAndEntropiesAt298KAreTheStandardValues) {
  // kJ/mol, to the printed digits (half a unit of the last one).
  const std::pair<const char*, double> enthalpies[] = {
      {"N2", 0.0},      {"O2", 0.0},     {"AR", 0.0},     {"H2", 0.0},
      {"CO2", -393.508}, {"H2O", -241.825}, {"CO", -110.529}, {"CH4", -74.600},
      {"NH3", -45.940}, {"NO", 91.269},   {"O", 249.174},  {"H", 217.997},
      {"N", 472.677}};
  for (const auto& [name, expected] : enthalpies)
    EXPECT_NEAR(h_over_rt(species(name), kT298) * kR * kT298 / 1000.0, expected, 1e-3) << name;
  // J/(mol K).
  EXPECT_NEAR(s0_over_r(species("CO2"), kT298) * kR, 213.786, 5e-4);
  EXPECT_NEAR(s0_over_r(species("H2O"), kT298) * kR, 188.828, 5e-4);
}

TEST(GasSpecies, MolarMassesAreTheElementsStandardAtomicWeights) {
  const std::map<std::string, double> atomic_weight = {
      {"H", 1.008}, {"He", 4.002602}, {"C", 12.011}, {"N", 14.007},
      {"O", 15.999}, {"Ne", 20.1797}, {"S", 32.06},  {"Ar", 39.95}};
  for (const Species& s : species_table()) {
    double sum = 0;
    for (const ElementCount& e : s.elements)
      if (e.element != nullptr) sum += e.atoms * atomic_weight.at(e.element);
    EXPECT_NEAR(s.molar_mass, sum, 1e-9 * sum) << s.name;
  }
}

TEST(GasSpecies, BothRangesMeetAtTheSwitchTemperature) {
  for (const Species& s : species_table()) {
    Species below = s, above = s;
    below.t_mid = s.t_mid * (1 + 1e-12);  // the low set at t_mid
    above.t_mid = s.t_mid * (1 - 1e-12);  // the high set at t_mid
    const double T = s.t_mid;
    EXPECT_NEAR(cp_over_r(below, T), cp_over_r(above, T), 1e-3 * cp_over_r(above, T)) << s.name;
    EXPECT_NEAR(h_over_rt(below, T), h_over_rt(above, T), 1e-3 * std::fabs(h_over_rt(above, T)) + 1e-4)
        << s.name;
    EXPECT_NEAR(s0_over_r(below, T), s0_over_r(above, T), 1e-3 * s0_over_r(above, T)) << s.name;
  }
}

}  // namespace
}  // namespace tulkvr6::gases
