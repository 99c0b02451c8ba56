#include "gases/gas_names.h"

#include <array>

namespace tulkvr6::gases {
namespace {

// Texts ignore blanks, so "carbon dioxide" in a text reads CARBONDIOXIDE.
constexpr auto kCommonNames = std::to_array<CommonName>({
    {"NITROGEN", "N2"},
    {"OXYGEN", "O2"},
    {"ARGON", "AR"},
    {"CARBONDIOXIDE", "CO2"},
    {"WATERVAPOUR", "H2O"},
    {"WATERVAPOR", "H2O"},
    {"CARBONMONOXIDE", "CO"},
    {"HYDROGEN", "H2"},
    {"HELIUM", "HE"},
    {"NEON", "NE"},
    {"SULFURDIOXIDE", "SO2"},
    {"SULPHURDIOXIDE", "SO2"},
    {"NITRICOXIDE", "NO"},
    {"NITROGENMONOXIDE", "NO"},
    {"NITROGENDIOXIDE", "NO2"},
    {"NITROUSOXIDE", "N2O"},
    {"DINITROGENMONOXIDE", "N2O"},
    {"METHANE", "CH4"},
    {"ETHANE", "C2H6"},
    {"PROPANE", "C3H8"},
    {"AMMONIA", "NH3"},
    {"HYDROGENSULFIDE", "H2S"},
    {"HYDROGENSULPHIDE", "H2S"},
});

}  // namespace

std::span<const CommonName> common_names() noexcept { return kCommonNames; }

std::string_view formula_of_common_name(std::string_view upper_name) noexcept {
  for (const CommonName& row : kCommonNames)
    if (row.name == upper_name) return row.formula;
  return {};
}

}  // namespace tulkvr6::gases
