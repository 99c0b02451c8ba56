// An ideal-gas mixture of the species of the data (a pure gas is a mixture
// of one), as mole fractions, with the reference values that every property
// is measured from: h = 0 and s = 0 at 0 °C and 1.01325 bar for each pure
// gas. Mixing is ideal: molar h, cp and the standard entropy are the
// mole-fraction means, and s gains the mixing term -R sum x_i ln x_i.
// Specific (per kg) values divide by the mixture's molar mass, which makes
// h, u, cp, cv the mass-fraction means of the components' specific values.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>

#include "constants/physical_constants.h"
#include "gas_physics/gas_species.h"
#include "gas_physics/nasa7_species_table.h"

namespace tulkvr6::gases {

inline constexpr std::size_t kSpeciesCount = std::size(kSpeciesTable);
inline constexpr double kReferenceTemperature = constants::kKelvinAtZeroCelsius;  // K
inline constexpr double kReferencePressure = constants::kStandardAtmosphere;    // bar
inline constexpr double kStandardPressure = constants::kStandardPressure;       // bar, the data's entropy

struct Component {
  const Species* species;
  double mole_fraction;
};

// A composition ready for properties: its components (mole fractions > 0,
// summing to 1) and the values computed once from them.
struct Mixture {
  std::array<Component, kSpeciesCount> components{};
  std::size_t count = 0;
  double molar_mass = 0;          // kg/kmol
  double gas_constant = 0;        // kJ/(kg K)
  double reference_enthalpy = 0;  // molar h at 0 °C over R, K
  // What s/R adds to the molar standard entropy at T and the pressure term:
  // the mixing term -sum x_i ln x_i less the components' entropies at the
  // reference state.
  double entropy_offset = 0;
  double t_low = 0, t_high = 0;   // K: where every component's data hold
  // The components' coefficients weighted by their mole fractions: cp/R,
  // h/(R T) and s°/R are linear in the coefficients, and every species of
  // the data switches sets at the same temperature (the table's build
  // checks it), so one polynomial gives the mixture's mole-fraction means at
  // the cost of a pure gas's, however many components it has.
  Species blended{};
};

// The mixture of these amounts (kmol per species, in species_table()
// order; at least one positive, none negative or non-finite).
Mixture mixture_of_amounts(const std::array<double, kSpeciesCount>& kmol) noexcept;

// Properties at T in K (p in bar where it counts), per kg.
double cp(const Mixture& m, double T) noexcept;     // kJ/(kg K)
double cv(const Mixture& m, double T) noexcept;     // kJ/(kg K)
double h(const Mixture& m, double T) noexcept;      // kJ/kg
double u(const Mixture& m, double T) noexcept;      // kJ/kg
double s(const Mixture& m, double T, double p_bar) noexcept;  // kJ/(kg K)
double v(const Mixture& m, double T, double p_bar) noexcept;  // m^3/kg

}  // namespace tulkvr6::gases
