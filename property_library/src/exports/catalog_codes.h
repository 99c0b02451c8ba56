// The codes of a catalog row read as the library's own terms: a property
// code as a water property, a qualifier as the equation of a (p, t) entry or
// as the region of a backward entry. Nothing when the code names none, so
// that a row of another meaning is never read as one of these.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "water/equation.h"
#include "water/property.h"
#include "water/states_pressure_given.h"

namespace tulkvr6 {

consteval std::optional<water::Property> property_of_code(std::string_view code) {
  for (const water::PropertyTraits& row : water::kPropertyTraits) {
    if (code == row.name) return row.code;
  }
  return std::nullopt;
}

consteval std::optional<water::Equation> equation_of_code(std::string_view qualifier) {
  using enum water::Equation;
  if (qualifier == "") return found;
  if (qualifier == "1") return region1;
  if (qualifier == "2") return region2;
  if (qualifier == "3") return region3;
  if (qualifier == "5") return region5;
  if (qualifier == "MS") return metastable;
  return std::nullopt;
}

consteval std::optional<water::Qualifier> region_of_code(std::string_view qualifier) {
  using enum water::Qualifier;
  if (qualifier == "") return found;
  if (qualifier == "1") return region1;
  if (qualifier == "2") return region2;
  if (qualifier == "2A") return region2a;
  if (qualifier == "2B") return region2b;
  if (qualifier == "2C") return region2c;
  if (qualifier == "3") return region3;
  if (qualifier == "5") return region5;
  return std::nullopt;
}

}  // namespace tulkvr6
