// Ideal-gas properties of pure gases and mixtures against values computed
// here by hand from the polynomials' own formulas, at temperatures in both
// coefficient ranges and at the switch temperature.
#include <gtest/gtest.h>

#include <cmath>

#include "gas_physics/mixture.h"
#include "gas_physics/gas_species.h"

namespace tulkvr6::gases {
namespace {

constexpr double kR = 8.314462618;

std::size_t index_of(const char* name) {
  return static_cast<std::size_t>(find_species(name) - species_table().data());
}

Mixture of(std::initializer_list<std::pair<const char*, double>> kmol) {
  std::array<double, kSpeciesCount> amounts{};
  for (const auto& [name, n] : kmol) amounts[index_of(name)] += n;
  return mixture_of_amounts(amounts);
}

// The formulas written out for one coefficient set, as a reader checks them.
struct ByHand {
  const Nasa7Coefficients& a;
  double cp_r(double T) const { return a[0] + a[1] * T + a[2] * T * T + a[3] * T * T * T + a[4] * T * T * T * T; }
  double h_r(double T) const {
    return a[0] * T + a[1] * T * T / 2 + a[2] * T * T * T / 3 + a[3] * std::pow(T, 4) / 4 +
           a[4] * std::pow(T, 5) / 5 + a[5];
  }
  double s_r(double T) const {
    return a[0] * std::log(T) + a[1] * T + a[2] * T * T / 2 + a[3] * T * T * T / 3 +
           a[4] * std::pow(T, 4) / 4 + a[6];
  }
};

TEST(GasMixture, PureGasesAcrossBothRangesAreTheirPolynomials) {
  for (const char* name : {"N2", "CO2", "H2O", "CH4"}) {
    const Species& species = *find_species(name);
    const Mixture gas = of({{name, 1.0}});
    const ByHand low{species.low};
    const double Rs = kR / species.molar_mass;
    for (double T : {300.0, 700.0, 1000.0, 1500.0, 3000.0}) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(T) + " K");
      const ByHand at{T < species.t_mid ? species.low : species.high};
      EXPECT_NEAR(cp(gas, T), at.cp_r(T) * Rs, 1e-12 * cp(gas, T));
      EXPECT_NEAR(cv(gas, T), (at.cp_r(T) - 1) * Rs, 1e-12 * cv(gas, T));
      const double h_expected = (at.h_r(T) - low.h_r(273.15)) * Rs;
      EXPECT_NEAR(h(gas, T), h_expected, 1e-9 * std::fabs(h_expected) + 1e-9);
      EXPECT_NEAR(u(gas, T), h_expected - Rs * T, 1e-9 * std::fabs(h_expected) + 1e-9);
      const double s_expected = (at.s_r(T) - low.s_r(273.15) - std::log(5.0 / 1.01325)) * Rs;
      EXPECT_NEAR(s(gas, T, 5.0), s_expected, 1e-9 * std::fabs(s_expected) + 1e-12);
      EXPECT_NEAR(v(gas, T, 5.0), Rs * T / 500.0, 1e-13);
    }
  }
}

TEST(GasMixture, TheReferenceStateIsZeroForEachPureGas) {
  for (const Species& species : species_table()) {
    const Mixture gas = of({{species.name, 2.5}});
    EXPECT_NEAR(h(gas, 273.15), 0.0, 1e-12) << species.name;
    EXPECT_NEAR(s(gas, 273.15, 1.01325), 0.0, 1e-12) << species.name;
  }
}

TEST(GasMixture, AMixtureIsTheMeanOfItsComponentsWithTheIdealMixingEntropy) {
  // 0.79 kmol N2 and 0.21 kmol O2: mole-fraction means of molar values.
  const Mixture m = of({{"N2", 0.79}, {"O2", 0.21}});
  const Mixture n2 = of({{"N2", 1}});
  const Mixture o2 = of({{"O2", 1}});
  const double M = 0.79 * 28.014 + 0.21 * 31.998;
  EXPECT_NEAR(m.molar_mass, M, 1e-12);
  EXPECT_NEAR(m.gas_constant, kR / M, 1e-15);
  const double w_n2 = 0.79 * 28.014 / M, w_o2 = 0.21 * 31.998 / M;  // mass fractions
  for (double T : {250.0, 1000.0, 2500.0}) {
    EXPECT_NEAR(cp(m, T), w_n2 * cp(n2, T) + w_o2 * cp(o2, T), 1e-12);
    EXPECT_NEAR(h(m, T), w_n2 * h(n2, T) + w_o2 * h(o2, T), 1e-9);
    const double mixing = -kR / M * (0.79 * std::log(0.79) + 0.21 * std::log(0.21));
    EXPECT_NEAR(s(m, T, 3.0), w_n2 * s(n2, T, 3.0) + w_o2 * s(o2, T, 3.0) + mixing, 1e-12);
  }
  EXPECT_EQ(m.count, 2u);
  EXPECT_DOUBLE_EQ(m.t_low, 200.0);
  EXPECT_DOUBLE_EQ(m.t_high, 6000.0);
  // A component with a narrower range narrows the mixture's.
  const Mixture with_so2 = of({{"N2", 1}, {"SO2", 0.01}});
  EXPECT_DOUBLE_EQ(with_so2.t_low, 300.0);
  EXPECT_DOUBLE_EQ(with_so2.t_high, 5000.0);
}

}  // namespace
}  // namespace tulkvr6::gases
