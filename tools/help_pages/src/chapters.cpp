#include "chapters.h"

#include <array>
#include <string_view>

#include "function_codes.h"

namespace tulkvr6::help {
namespace {

enum ChapterIndex {
  kMainFunctions,
  kByArgumentPair,
  kSaturation,
  kTwoPhase,
  kExpansions,
  kStateCodes,
  kInverseFunctions,
  kDerivativeSets,
  kGasRegistry,
  kGasProperties,
  kSettings,
};

constexpr std::array<Chapter, 11> kChapters{{
    // Scilab's search ranks a page by how many times, and how early, the
    // searched word appears in it; the chapter's title comes first on every
    // page, so these words lead a search to the functions of this chapter.
    {"00_main_functions", "Main functions: enthalpy, entropy, viscosity, saturation"},
    {"01_water_by_argument_pair", "Water and steam by argument pair"},
    // Not "saturation": a word in a title counts on every page of the
    // chapter, and would bury the saturation temperature and pressure.
    {"02_saturation", "Saturated states and boundary lines"},
    {"03_two_phase", "Two-phase states"},
    {"04_expansions", "Expansion and compression processes"},
    {"05_state_codes", "State codes"},
    {"06_inverse_functions", "Inverse functions with two results"},
    {"07_derivative_sets", "Property sets with derivatives"},
    {"08_gas_registry", "Gas-mixture registry"},
    {"09_gas_properties", "Gas and gas-mixture properties"},
    {"10_settings", "Settings and diagnostics"},
}};

// Families whose functions all belong to one chapter, by the family's label.
struct FamilyChapter {
  std::string_view family;
  ChapterIndex chapter;
};
constexpr std::array<FamilyChapter, 8> kFamilyChapters{{
    {"settings and diagnostics", kSettings},
    {"gas-mixture registry", kGasRegistry},
    {"gas property by identifier", kGasProperties},
    {"gas property by specification text", kGasProperties},
    {"expansion process", kExpansions},
    {"property set with derivatives", kDerivativeSets},
    {"two-output inverse", kInverseFunctions},
    {"state area and phase state", kStateCodes},
}};

// The functions a newcomer needs first, in a chapter of their own.
constexpr auto kMainFunctionNames = std::to_array<std::string_view>({
    "kvrHPT", "kvrSPT", "kvrDPT", "kvrCPPT", "kvrDYNVISPT", "kvrTHERMCONDPT", "kvrTPH",
    "kvrTPS", "kvrXPH", "kvrTSP", "kvrPST", "kvrHSWT", "kvrHSST",
});

bool is_two_phase(const FunctionCodes& parts) {
  return parts.argument_code == "PTX" || parts.argument_code == "STX" ||
         !parts.given_quantity.empty() || parts.quantity == "X";
}

}  // namespace

std::span<const Chapter> chapters() { return kChapters; }

const Chapter& chapter_of(const MemberInfo& member) {
  for (const std::string_view name : kMainFunctionNames)
    if (name == member.name) return kChapters[kMainFunctions];
  for (const FamilyChapter& row : kFamilyChapters)
    if (row.family == member.family) return kChapters[row.chapter];
  // The property functions of one, two or three inputs, by what they read.
  if (is_two_phase(codes_of(member.name))) return kChapters[kTwoPhase];
  // Functions of one value: the saturation line, the melting and
  // sublimation lines and the boundaries between IF97's regions.
  if (std::string_view(member.family) == "one-input property") return kChapters[kSaturation];
  return kChapters[kByArgumentPair];
}

}  // namespace tulkvr6::help
