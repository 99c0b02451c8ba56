#include "gas_physics/mixture.h"

#include <algorithm>
#include <cmath>

#include "gas_physics/nasa7.h"

namespace tulkvr6::gases {
namespace {

constexpr double kR = constants::kMolarGasConstant;  // kJ/(kmol K)

// Molar standard entropy over R at 1 bar.
double standard_entropy(const Mixture& m, double T) noexcept { return s0_over_r(m.blended, T); }

double enthalpy_over_r(const Mixture& m, double T) noexcept { return h_over_rt(m.blended, T) * T; }

}  // namespace

Mixture mixture_of_amounts(const std::array<double, kSpeciesCount>& kmol) noexcept {
  Mixture m;
  double total = 0;
  for (double n : kmol) total += n;
  const auto table = species_table();
  m.t_low = 0;
  m.t_high = INFINITY;
  double mixing = 0;
  for (std::size_t i = 0; i < kSpeciesCount; ++i) {
    if (!(kmol[i] > 0)) continue;
    const double x = kmol[i] / total;
    const Species& species = table[i];
    m.components[m.count++] = {&species, x};
    m.blended.t_mid = species.t_mid;
    for (std::size_t k = 0; k < m.blended.low.size(); ++k) {
      m.blended.low[k] += x * species.low[k];
      m.blended.high[k] += x * species.high[k];
    }
    m.molar_mass += x * species.molar_mass;
    m.t_low = std::max(m.t_low, species.t_low);
    m.t_high = std::min(m.t_high, species.t_high);
    mixing += x * std::log(x);
  }
  m.gas_constant = kR / m.molar_mass;
  m.reference_enthalpy = enthalpy_over_r(m, kReferenceTemperature);
  m.entropy_offset = -mixing - standard_entropy(m, kReferenceTemperature) +
                     std::log(kReferencePressure / kStandardPressure);
  return m;
}

double cp(const Mixture& m, double T) noexcept { return cp_over_r(m.blended, T) * m.gas_constant; }

double cv(const Mixture& m, double T) noexcept { return cp(m, T) - m.gas_constant; }

double h(const Mixture& m, double T) noexcept {
  return (enthalpy_over_r(m, T) - m.reference_enthalpy) * m.gas_constant;
}

double u(const Mixture& m, double T) noexcept { return h(m, T) - m.gas_constant * T; }

double s(const Mixture& m, double T, double p_bar) noexcept {
  return (standard_entropy(m, T) - std::log(p_bar / kStandardPressure) + m.entropy_offset) *
         m.gas_constant;
}

double v(const Mixture& m, double T, double p_bar) noexcept {
  // R T / p: kJ/kg over kPa.
  return m.gas_constant * T / (p_bar * 100.0);
}

}  // namespace tulkvr6::gases
