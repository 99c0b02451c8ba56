// The codes of every catalog row: a row copied from another and left with
// that one's codes documents a function as computing something else.
#include "function_codes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "member_catalog.h"

namespace tulkvr6::help {
namespace {

// The names that do not spell their codes, and what they spell instead.
struct Spelling {
  std::string_view name;
  std::string_view codes;
};
constexpr Spelling kIrregular[] = {
    {"kvrRST", "LATENTHEATST"},                   // R is density elsewhere
    {"kvrWATERSTATEAREA", "WATERSTATEAREAPT"},    // no argument code in the name
    {"kvrWATERSTATEAREA2", "WATERSTATEAREA2PT"},
};

TEST(FunctionCodes, EveryPropertyFunctionIsNamedByItsCodes) {
  int coded = 0;
  for (const MemberInfo& member : member_catalog()) {
    const std::string_view family = member.family;
    if (family == "settings and diagnostics" || family == "gas-mixture registry") {
      EXPECT_THROW(codes_of(member.name), std::invalid_argument) << member.name;
      continue;
    }
    const FunctionCodes codes = codes_of(member.name);
    ++coded;
    // x from a saturation temperature and a value of another property:
    // XST and that property's code (XSTH).
    const std::string spelled =
        std::string(codes.gas ? "kvrg" : "kvr") +
        (codes.given_quantity.empty()
             ? std::string(codes.quantity) + std::string(codes.qualifier) +
                   std::string(codes.argument_code)
             : std::string(codes.argument_code) + std::string(codes.given_quantity));
    std::string expected = member.name;
    for (const Spelling& irregular : kIrregular)
      if (irregular.name == member.name) expected = "kvr" + std::string(irregular.codes);
    EXPECT_EQ(spelled, expected) << member.name;
    EXPECT_FALSE(codes.gas && !codes.qualifier.empty()) << member.name << ": gases take no qualifier";
  }
  EXPECT_GT(coded, 0);
}

TEST(FunctionCodes, RefusesANameOutsideTheCatalog) {
  EXPECT_THROW(codes_of("kvrQQPT"), std::invalid_argument);
  EXPECT_THROW(codes_of("kvrhpt"), std::invalid_argument);  // names are case-sensitive
}

}  // namespace
}  // namespace tulkvr6::help
