// The common names of the predefined gases ("METHANE" for CH4), which gas
// specification texts and identifiers by name accept besides the formulas.
// A name that could mean two gases ("NITROGEN OXIDE": NO, NO2 or N2O) is
// none of them. A user mixture of the same name comes first, so that a
// name which named a mixture before names it still.
#pragma once

#include <span>
#include <string_view>

namespace tulkvr6::gases {

struct CommonName {
  std::string_view name;     // upper case, without blanks: "CARBONDIOXIDE"
  std::string_view formula;  // the predefined gas's name: "CO2"
};

std::span<const CommonName> common_names() noexcept;

// The formula a common name (upper case) stands for, or empty.
std::string_view formula_of_common_name(std::string_view upper_name) noexcept;

}  // namespace tulkvr6::gases
