// Gas specification texts: what they mean, and every kind of text refused
// with code 4's message quoting the offending part safely.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gases/registry.h"
#include "gases/gas_specification_text.h"

namespace tulkvr6::gases {
namespace {

std::size_t index_of(const char* name) {
  return static_cast<std::size_t>(find_species(name) - species_table().data());
}

SpecificationResult parse(const std::string& text) {
  return parse_specification(text, registry_names());
}

TEST(GasSpecification, NamesFractionsAndMassFractionsMeanWhatTheySay) {
  const SpecificationResult n2 = parse(" n2 ");
  ASSERT_TRUE(n2.ok) << n2.message;
  EXPECT_DOUBLE_EQ(n2.kmol[index_of("N2")], 1.0);

  const SpecificationResult air = parse("AIR");
  ASSERT_TRUE(air.ok);
  EXPECT_DOUBLE_EQ(air.kmol[index_of("O2")], 0.2095);

  // Volume fractions normalised; a name twice counts with the sum.
  const SpecificationResult mixture = parse("N2 = 3 ; o2=0.5;O2=0.5");
  ASSERT_TRUE(mixture.ok) << mixture.message;
  EXPECT_DOUBLE_EQ(mixture.kmol[index_of("N2")], 0.75);
  EXPECT_DOUBLE_EQ(mixture.kmol[index_of("O2")], 0.25);

  // Mass fractions through the molar masses: equal masses of H2 and O2.
  const SpecificationResult by_mass = parse("Mass; H2=1; O2=1");
  ASSERT_TRUE(by_mass.ok) << by_mass.message;
  EXPECT_NEAR(by_mass.kmol[index_of("H2")] / by_mass.kmol[index_of("O2")], 31.998 / 2.016, 1e-12);

  // Air as a component: its own composition, scaled.
  const SpecificationResult humid = parse("air=0.98;H2O=0.02e0");
  ASSERT_TRUE(humid.ok) << humid.message;
  EXPECT_NEAR(humid.kmol[index_of("N2")], 0.98 * 0.7808, 1e-15);
  EXPECT_NEAR(humid.kmol[index_of("H2O")], 0.02, 1e-15);
}

TEST(GasSpecification, EveryOtherTextIsRefusedWithItsOffendingPart) {
  const struct {
    std::string text;
    const char* quoted;  // what the message must show
  } cases[] = {
      {"", "the gas specification is empty"},
      {"   ", "the gas specification is empty"},
      {"XE", "\"XE\""},
      {"N2=0.5;XE=0.5", "\"XE=0.5\""},
      {"N2=0.5;;O2=0.5", "\"\""},
      {"N2=0.5;", "\"\""},
      {"N2", "\"N2\"" /* never refused: checked ok below */},
      {"N2=", "\"N2=\""},
      {"N2=-1", "\"N2=-1\""},
      {"N2=--1", "\"N2=--1\""},
      {"N2=nan", "\"N2=NAN\""},
      {"N2=inf", "\"N2=INF\""},
      {"N2=1e999", "\"N2=1E999\""},
      {"N2=0x1p3", "\"N2=0X1P3\""},
      {"N2=1.5.2", "\"N2=1.5.2\""},
      {"N2=0;O2=0", "positive finite sum"},
      {"mass;", "\"\""},
      {"N2=1=2", "\"N2=1=2\""},
      {"%s%n%s%n", "\"%s%n%s%n\""},  // a single name is quoted as given
      {"N\xff" "2=1", "\"N\\xFF2=1\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const SpecificationResult result = parse(c.text);
    if (c.text == "N2") {
      EXPECT_TRUE(result.ok);
      continue;
    }
    EXPECT_FALSE(result.ok);
    EXPECT_NE(std::string(result.message).find(c.quoted), std::string::npos) << result.message;
  }
}

TEST(GasSpecification, LongAndManyPartTextsAreBoundedAndQuotedShort) {
  // Thousands of parts within the length limit are read; their sum counts.
  std::string many;
  for (int i = 0; i < 700; ++i) many += "N2=1;";
  many += "O2=700";
  const SpecificationResult read = parse(many);
  ASSERT_TRUE(read.ok) << read.message;
  EXPECT_DOUBLE_EQ(read.kmol[index_of("O2")], 0.5);

  // A megabyte is refused without being parsed, and the message stays short.
  const std::string huge(1 << 20, 'N');
  const SpecificationResult refused = parse(huge);
  EXPECT_FALSE(refused.ok);
  EXPECT_LT(std::string(refused.message).size(), 200u);
  EXPECT_NE(std::string(refused.message).find("too long"), std::string::npos);

  // A long offending part is cut, with "...".
  const SpecificationResult cut = parse("N2=1;" + std::string(300, 'X') + "=1");
  EXPECT_FALSE(cut.ok);
  EXPECT_NE(std::string(cut.message).find("...\""), std::string::npos) << cut.message;
}

}  // namespace
}  // namespace tulkvr6::gases
