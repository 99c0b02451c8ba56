// Gases in chemical equilibrium, checked where the answer follows from the
// data alone: the equilibrium constants of the polynomials, the elements of
// the given mixture, the frozen mixture where nothing reacts, the minimum of
// the Gibbs energy, and the entries' derivatives and inverse functions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/last_error.h"
#include "core/settings_entries.h"
#include "gas_physics/chemical_equilibrium.h"
#include "gases/gas_entries.h"
#include "gas_physics/nasa7.h"
#include "gas_physics/gas_species.h"

namespace tulkvr6::gases {
namespace {

std::size_t index_of(const char* name) {
  return static_cast<std::size_t>(find_species(name) - species_table().data());
}

Mixture of(std::initializer_list<std::pair<const char*, double>> kmol) {
  std::array<double, kSpeciesCount> amounts{};
  for (const auto& [name, n] : kmol) amounts[index_of(name)] += n;
  return mixture_of_amounts(amounts);
}

// Lean combustion products, a fuel with air (which burns), water's exact
// stoichiometry, and air.
const Mixture kFlueGas = of({{"N2", 0.72}, {"CO2", 0.09}, {"H2O", 0.08}, {"O2", 0.11}});
const Mixture kMethaneAir = of({{"CH4", 1}, {"O2", 2}, {"N2", 7.52}});
const Mixture kOxyhydrogen = of({{"H2", 2}, {"O2", 1}});
const Mixture kAir = of({{"N2", 0.7808}, {"O2", 0.2095}, {"AR", 0.0093}, {"CO2", 0.0004}});

EquilibriumState equilibrium(const Mixture& gas, double T, double p) {
  EquilibriumState state;
  EXPECT_TRUE(chemical_equilibrium(gas, T, p, 1e-12, 100, state)) << T << " K, " << p << " bar";
  return state;
}

// G / (R T) of species j at T and p bar in its standard state.
double g_over_rt(const char* name, double T, double p) {
  const Species& s = *find_species(name);
  return h_over_rt(s, T) - s0_over_r(s, T) + std::log(p);
}

// A reaction as species and their stoichiometric numbers (products > 0).
struct Reaction {
  const char* text;
  std::vector<std::pair<const char*, double>> nu;
};
const std::vector<Reaction> kReactions = {
    {"CO2 = CO + 1/2 O2", {{"CO2", -1}, {"CO", 1}, {"O2", 0.5}}},
    {"H2O = H2 + 1/2 O2", {{"H2O", -1}, {"H2", 1}, {"O2", 0.5}}},
    {"O2 = 2 O", {{"O2", -1}, {"O", 2}}},
    {"N2 = 2 N", {{"N2", -1}, {"N", 2}}},
};

// ln Q - ln K of a reaction in a composition: ln K(T) = -sum nu_j g_j(T, 1 bar),
// ln Q = sum nu_j ln(x_j p / 1 bar); zero at equilibrium.
double distance_from_equilibrium(const Reaction& r, const EquilibriumState& e, double T, double p) {
  double ln_k = 0, ln_q = 0;
  for (const auto& [name, nu] : r.nu) {
    ln_k -= nu * g_over_rt(name, T, 1.0);
    ln_q += nu * std::log(e.mole_fraction[index_of(name)] * p);
  }
  return ln_q - ln_k;
}

TEST(ChemicalEquilibrium, CompositionsHaveTheEquilibriumConstantsOfThePolynomials) {
  for (double T : {2000.0, 3000.0, 4500.0})
    for (double p : {0.1, 1.01325, 30.0}) {
      const EquilibriumState e = equilibrium(kFlueGas, T, p);
      for (const Reaction& r : kReactions) {
        SCOPED_TRACE(std::string(r.text) + " at " + std::to_string(T) + " K, " +
                     std::to_string(p) + " bar");
        EXPECT_NEAR(distance_from_equilibrium(r, e, T, p), 0, 1e-9);
      }
    }
}

// The atoms of each element per kg, from a composition and its kmol per kg.
std::vector<double> elements_per_kg(const std::array<double, kSpeciesCount>& x, double kmol_per_kg) {
  std::vector<std::string> symbols;
  std::vector<double> amounts;
  const auto all = species_table();
  for (std::size_t j = 0; j < all.size(); ++j)
    for (const ElementCount& e : all[j].elements) {
      if (e.element == nullptr) continue;
      std::size_t i = 0;
      while (i < symbols.size() && symbols[i] != e.element) ++i;
      if (i == symbols.size()) {
        symbols.emplace_back(e.element);
        amounts.push_back(0);
      }
      amounts[i] += x[j] * kmol_per_kg * e.atoms;
    }
  return amounts;
}

// To round-off; in a mixture of exact stoichiometry (methane or hydrogen
// with just the oxygen to burn it) the excess of an element is itself a
// trace that settles slowly and that the round-off of the given amounts
// blurs, and there the balance holds to the tolerance asked (1e-12).
TEST(ChemicalEquilibrium, ElementsAreConserved) {
  struct Case {
    const Mixture* gas;
    double bound;
  };
  for (const Case& k : {Case{&kFlueGas, 1e-14}, Case{&kAir, 1e-14}, Case{&kMethaneAir, 1e-12},
                        Case{&kOxyhydrogen, 1e-12}})
    for (double T : {250.0, 1200.0, 2800.0, 6000.0}) {
      const Mixture& gas = *k.gas;
      const EquilibriumState e = equilibrium(gas, T, 1.01325);
      std::array<double, kSpeciesCount> given{};
      for (std::size_t c = 0; c < gas.count; ++c)
        given[index_of(gas.components[c].species->name)] = gas.components[c].mole_fraction;
      const std::vector<double> before = elements_per_kg(given, 1 / gas.molar_mass);
      const std::vector<double> after = elements_per_kg(e.mole_fraction, e.kmol_per_kg);
      double total = 0;
      for (double amount : before) total += amount;
      for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_NEAR(after[i], before[i], k.bound * total) << "element " << i << " at " << T << " K";
    }
}

// Below about 1500 K the lean products and air hardly react: the shift is
// the formation of NO and NO2 (and at 1500 K a little CO and OH), which
// moves h and cp by less than 1e-8 (relative) up to 300 K, 1e-6 and 1e-5 at
// 600 K, 2e-4 and 2e-3 at 1000 K, and 5e-3 and 3e-2 at 1500 K.
TEST(ChemicalEquilibrium, BelowFifteenHundredKelvinItIsTheFrozenMixture) {
  struct Bound {
    double T, h, cp;
  };
  for (const Mixture* gas : {&kFlueGas, &kAir})
    for (const Bound b : {Bound{200, 1e-8, 1e-8}, Bound{300, 1e-8, 1e-8}, Bound{600, 1e-6, 1e-5},
                          Bound{1000, 2e-4, 2e-3}, Bound{1500, 5e-3, 3e-2}}) {
      SCOPED_TRACE(std::to_string(b.T) + " K");
      const EquilibriumState e = equilibrium(*gas, b.T, 1.01325);
      EXPECT_NEAR(e.h, h(*gas, b.T), b.h * std::fabs(h(*gas, b.T)) + 1e-9);
      EXPECT_NEAR(e.cp, cp(*gas, b.T), b.cp * cp(*gas, b.T));
      EXPECT_NEAR(e.s, s(*gas, b.T, 1.01325), b.h * std::fabs(s(*gas, b.T, 1.01325)) + 1e-9);
      EXPECT_NEAR(e.molar_mass, gas->molar_mass, b.h * gas->molar_mass);
    }
}

double gibbs_over_rt(const std::array<double, kSpeciesCount>& n, double T, double p) {
  double total = 0, g = 0;
  for (double amount : n) total += amount;
  const auto all = species_table();
  for (std::size_t j = 0; j < all.size(); ++j)
    if (n[j] > 0) g += n[j] * (g_over_rt(all[j].name, T, p) + std::log(n[j] / total));
  return g;
}

TEST(ChemicalEquilibrium, GibbsEnergyIsBelowThatOfPerturbedCompositions) {
  for (double T : {2500.0, 3500.0}) {
    const EquilibriumState e = equilibrium(kFlueGas, T, 1.01325);
    const double g = gibbs_over_rt(e.mole_fraction, T, 1.01325);
    for (const Reaction& r : kReactions)
      for (double sign : {-1.0, 1.0}) {
        // Advance the reaction (elements kept) by a tenth of its scarcest species.
        double scarcest = 1;
        for (const auto& [name, nu] : r.nu) scarcest = std::min(scarcest, e.mole_fraction[index_of(name)]);
        std::array<double, kSpeciesCount> n = e.mole_fraction;
        for (const auto& [name, nu] : r.nu) n[index_of(name)] += sign * 0.1 * scarcest * nu;
        EXPECT_GT(gibbs_over_rt(n, T, 1.01325), g) << r.text << " at " << T << " K, " << sign;
      }
  }
}

TEST(ChemicalEquilibrium, SkewedEquilibriaAtRoomTemperatureConverge) {
  // Fuel with air burns, oxyhydrogen becomes water, ammonia partly splits:
  // each with its trace species dozens of decades below the major ones.
  const EquilibriumState burnt = equilibrium(kMethaneAir, 300, 1.01325);
  EXPECT_NEAR(burnt.mole_fraction[index_of("CO2")], 1 / 10.52, 1e-12);
  EXPECT_NEAR(burnt.mole_fraction[index_of("H2O")], 2 / 10.52, 1e-12);
  // What is left of the fuel, dozens of decades down, is still at equilibrium.
  EXPECT_LT(burnt.mole_fraction[index_of("CH4")], 1e-20);
  const Reaction combustion{"CH4 + 2 O2 = CO2 + 2 H2O", {{"CH4", -1}, {"O2", -2}, {"CO2", 1}, {"H2O", 2}}};
  EXPECT_NEAR(distance_from_equilibrium(combustion, burnt, 300, 1.01325), 0, 1e-9);
  const EquilibriumState water = equilibrium(kOxyhydrogen, 300, 1.01325);
  EXPECT_NEAR(water.mole_fraction[index_of("H2O")], 1, 1e-12);
  // Its h at 0 °C is the heating value of the hydrogen in it, about 120 MJ/kg.
  const double hydrogen_mass_fraction = 2 * 2.016 / (2 * 2.016 + 31.998);
  EXPECT_NEAR(-equilibrium(kOxyhydrogen, 273.15, 1.01325).h / hydrogen_mass_fraction, 120e3, 1.5e3);
}

// --- the entries with CALCDISSMODE 1 ---

class InEquilibrium : public ::testing::Test {
 protected:
  void SetUp() override { settings_entries::set_calc_diss_mode(1); }
  void TearDown() override {
    settings_entries::set_calc_diss_mode(0);
    settings_entries::set_max_iteration(100);
    settings_entries::set_check_range_mode(1);
    settings_entries::set_tolerance(1e-10);
    settings_entries::set_tolerance_mode(0);
  }
  static constexpr const char* kText = "N2=0.72; CO2=0.09; H2O=0.08; O2=0.11";
};

TEST_F(InEquilibrium, CpAndCvAreTheDerivativesOfHAndOfTheState) {
  for (double t : {1500.0, 2500.0, 3200.0}) {
    SCOPED_TRACE(std::to_string(t) + " °C");
    const double d = 0.01;
    const auto h_at = [&](double x) { return property_by_text_t<GasProperty::H>(kText, x); };
    const double c_p = property_by_text_t<GasProperty::CP>(kText, t);
    EXPECT_NEAR(c_p, (h_at(t + d) - h_at(t - d)) / (2 * d), 1e-5 * c_p);
    // cv = cp - T (dv/dT)_p^2 / -(dv/dp)_T, with the composition shifting in both.
    const double p = 1.01325, dp = 1e-4;
    const auto v_at = [&](double pp, double x) { return property_by_text_pt<GasProperty::V>(kText, pp, x); };
    const double dv_dt = (v_at(p, t + d) - v_at(p, t - d)) / (2 * d);
    const double dv_dp = (v_at(p + dp, t) - v_at(p - dp, t)) / (2 * dp);
    const double c_v = property_by_text_t<GasProperty::CV>(kText, t);
    EXPECT_NEAR(c_v, c_p - (t + 273.15) * dv_dt * dv_dt / -dv_dp * 100.0, 1e-5 * c_v);
    EXPECT_GT(c_p, property_by_text_t<GasProperty::CP>(kText, 200.0));
  }
}

TEST_F(InEquilibrium, InverseFunctionsGiveTheirInputBack) {
  for (double t : {300.0, 1800.0, 2500.0, 3500.0}) {
    SCOPED_TRACE(std::to_string(t) + " °C");
    const double h_t = property_by_text_t<GasProperty::H>(kText, t);
    EXPECT_NEAR(t_by_text_h(kText, h_t), t, 1e-6);
    EXPECT_NEAR(t_by_text_s(kText, property_by_text_t<GasProperty::S>(kText, t)), t, 1e-6);
    const double s_pt = property_by_text_pt<GasProperty::S>(kText, 7.0, t);
    EXPECT_NEAR(t_by_text_ps(kText, 7.0, s_pt), t, 1e-6);
    EXPECT_NEAR(p_by_text_ts(kText, t, s_pt), 7.0, 1e-8);
    EXPECT_EQ(last_error_code(), 0) << last_error_text();
  }
  // Extrapolating, the search spans a wider range that it can still compute.
  settings_entries::set_check_range_mode(0);
  const double h_far = property_by_text_t<GasProperty::H>(kText, 6500.0);
  EXPECT_NEAR(t_by_text_h(kText, h_far), 6500.0, 1e-6) << last_error_text();
  EXPECT_NEAR(t_by_text_h(kText, property_by_text_t<GasProperty::H>(kText, 1000.0)), 1000.0, 1e-6);
}

TEST_F(InEquilibrium, MolarMassIsThatOfTheEquilibriumAtTheReferenceState) {
  // Methane with air at 0 °C is its burnt products: CO2, H2O, N2.
  const char* fuel = "CH4=1; O2=2; N2=7.52";
  const double burnt = (44.009 + 2 * 18.015 + 7.52 * 28.014) / 10.52;
  EXPECT_NEAR(molar_mass_by_text(fuel), burnt, 1e-9);
  EXPECT_NEAR(gas_constant_by_text(fuel), settings_entries::kAbsoluteGasConstant / burnt, 1e-9);
  settings_entries::set_calc_diss_mode(0);
  EXPECT_NEAR(molar_mass_by_text(fuel), (16.043 + 2 * 31.998 + 7.52 * 28.014) / 10.52, 1e-9);
}

TEST_F(InEquilibrium, TooFewStepsAreCodeTwo) {
  settings_entries::set_max_iteration(2);
  EXPECT_TRUE(std::isnan(property_by_text_t<GasProperty::CP>(kText, 2500.0)));
  EXPECT_EQ(last_error_code(), 2);
  EXPECT_NE(std::strstr(last_error_text(), "chemical equilibrium"), nullptr) << last_error_text();
  EXPECT_TRUE(std::isnan(t_by_text_h(kText, 3000.0)));
  EXPECT_EQ(last_error_code(), 2);
}

// The finest tolerance, relative or absolute, is met at round-off: every
// inverse stops there instead of running to MAXITERATION.
TEST_F(InEquilibrium, InversesStopAtRoundOffUnderTheFinestTolerance) {
  const struct {
    const char* gas;
    double t, p;
  } states[] = {{"AIR", 40.0, 0.000344}, {"AIR", 500.0, 100.0},       {"AIR", 3500.0, 7.0},
                {"H2=0.5;O2=0.5", 40.0, 7.0}, {"H2=0.5;O2=0.5", 2500.0, 0.000344},
                {"CO2", 2500.0, 1.0},     {"H2O", 3500.0, 0.000344}, {kText, 2500.0, 100.0}};
  for (const int mode : {1, 0}) {
    for (const auto& state : states) {
      SCOPED_TRACE(std::string(state.gas) + " at " + std::to_string(state.t) + " °C, " +
                   std::to_string(state.p) + " bar, TOLERANCEMODE " + std::to_string(mode));
      settings_entries::set_tolerance(1e-10);
      settings_entries::set_tolerance_mode(0);
      const double s = property_by_text_pt<GasProperty::S>(state.gas, state.p, state.t);
      const double h = property_by_text_t<GasProperty::H>(state.gas, state.t);
      settings_entries::set_tolerance_mode(mode);
      settings_entries::set_tolerance(1e-15);
      EXPECT_NEAR(p_by_text_ts(state.gas, state.t, s), state.p, 1e-9 * state.p);
      EXPECT_EQ(last_error_code(), 0) << last_error_text();
      EXPECT_NEAR(t_by_text_ps(state.gas, state.p, s), state.t, 1e-9 * (state.t + 273.15));
      EXPECT_EQ(last_error_code(), 0) << last_error_text();
      EXPECT_NEAR(t_by_text_h(state.gas, h), state.t, 1e-9 * (state.t + 273.15));
      EXPECT_EQ(last_error_code(), 0) << last_error_text();
    }
  }
}

// Methane with air at 40 °C is its burnt products, whose entropy here lies
// at about 1e-133 bar, more than a hundred decades from the frozen mixture's
// answer: the pressure takes a few steps, not one per factor e^2 (about 80).
TEST_F(InEquilibrium, PressureOfEntropyTakesFewSteps) {
  const char* fuel = "CH4=0.1; AIR=0.9";
  settings_entries::set_max_iteration(50);  // the equilibria themselves take up to 40
  const double p = p_by_text_ts(fuel, 40.0, 139.1884);
  ASSERT_EQ(last_error_code(), 0) << last_error_text();
  EXPECT_NEAR(property_by_text_pt<GasProperty::S>(fuel, p, 40.0), 139.1884, 1e-10 * 139.1884);
  EXPECT_LT(p, 1e-130);
}

}  // namespace
}  // namespace tulkvr6::gases
