// A gas of the NASA 7-coefficient data: its elements, molar mass and the two
// polynomials of its ideal-gas heat capacity, enthalpy and entropy. The rows
// themselves are generated from property_library/data/nasa7-gases.csv.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace tulkvr6::gases {

struct ElementCount {
  const char* element;  // "C", "Ar"
  int atoms;
};

// The coefficients a1..a7 of one temperature range:
//   cp/R = a1 + a2 T + a3 T^2 + a4 T^3 + a5 T^4
//   h/(R T) = a1 + a2 T/2 + a3 T^2/3 + a4 T^3/4 + a5 T^4/5 + a6/T
//   s°/R = a1 ln T + a2 T + a3 T^2/2 + a4 T^3/3 + a5 T^4/4 + a7   (at 1 bar)
using Nasa7Coefficients = std::array<double, 7>;

struct Species {
  const char* name;  // the formula, which is also the gas's name: "CO2"
  std::array<ElementCount, 3> elements;  // unused entries have a null element
  double molar_mass;                     // kg/kmol
  double t_low, t_mid, t_high;           // K
  Nasa7Coefficients low;                 // t_low <= T <= t_mid
  Nasa7Coefficients high;                // t_mid <= T <= t_high
};

// Every species of the data, in the file's order.
std::span<const Species> species_table() noexcept;

// The species of that name (exact, upper case as in the data), or null.
const Species* find_species(std::string_view name) noexcept;

}  // namespace tulkvr6::gases
