// Gas specification texts: one gas name ("N2", "air"), or parts
// NAME=FRACTION separated by ';' (volume, that is mole, fractions), or the
// same after a leading "mass;" for mass fractions:
//   "N2=0.7808; O2=0.2095; AR=0.0093; CO2=0.0004"
//   "mass; CO2=0.15; H2O=0.06; N2=0.79"
// Names are case-insensitive and spaces (blanks and tabs) are ignored
// anywhere. A fraction is a plain decimal number (digits, an optional
// point and digits, an optional exponent): no sign, no "inf", "nan" or
// hexadecimal. Fractions must be finite and non-negative with a positive
// sum; they are normalised. A name given twice counts with the sum of its
// fractions. Everything else is refused with a text that quotes the
// offending part as quoted_text shows it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/quoted_text.h"
#include "gas_physics/mixture.h"

namespace tulkvr6::gases {

// Amounts in kmol per species, in species_table() order.
using Amounts = std::array<double, kSpeciesCount>;

// What a name stands for: its mole fractions per species (summing to 1)
// and its molar mass, or false when the name names no gas.
struct NameResolver {
  bool (*resolve)(const void* context, std::string_view upper_case_name, Amounts& mole_fractions,
                  double& molar_mass) noexcept;
  const void* context;
};

// Room for the reason and the quoted part.
inline constexpr std::size_t kSpecificationMessageCapacity = 128 + sizeof(QuotedText);

struct SpecificationResult {
  bool ok = false;
  Amounts kmol{};  // for 1 kmol of mixture in all
  char message[kSpecificationMessageCapacity] = {};  // why not, when !ok
};

// Longest name a part may carry; a longer one names no gas.
inline constexpr std::size_t kMaxNameLength = 64;

SpecificationResult parse_specification(std::string_view text, const NameResolver& names) noexcept;

}  // namespace tulkvr6::gases
