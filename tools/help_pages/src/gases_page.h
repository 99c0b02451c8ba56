// The page that lists the gases the toolbox knows by name: every identifier
// of a predefined gas, its name, the common names that also name it, its
// molar mass and composition, as the property library has them.
#pragma once

#include <string>
#include <string_view>

namespace tulkvr6::help {

inline constexpr std::string_view kGasesPage = "tulkvr6_gases";

std::string gases_page_xml();

}  // namespace tulkvr6::help
