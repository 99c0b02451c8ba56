// Pages written from small catalog rows: what a user reads must follow from
// the row (names, counts, units, messages), and a row that the documentation
// table cannot describe must stop the generator rather than yield a wrong page.
#include "member_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/settings.h"

namespace tulkvr6::help {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Not;

struct Row {
  std::vector<const char*> inputs;
  std::vector<const char*> outputs;
  MemberInfo info;
  Row(const char* name, std::vector<const char*> in, const char* in_types,
      std::vector<const char*> out, const char* out_types)
      : inputs(std::move(in)), outputs(std::move(out)),
        info{name, 0, "family", inputs, in_types, outputs, out_types} {}
};

std::string joined(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& text : texts) all += text + "\n";
  return all;
}

TEST(MemberPage, TwoInputPropertyCarriesUnitsMessagesAndAnExample) {
  const Row hpt("kvrHPT", {"p", "t"}, "dd", {"kvrHPT"}, "d");
  const Row tph("kvrTPH", {"p", "h"}, "dd", {"kvrTPH"}, "d");
  const Row h1pt("kvrH1PT", {"p", "t"}, "dd", {"kvrH1PT"}, "d");
  const std::vector<MemberInfo> catalog{h1pt.info, hpt.info, tph.info};
  const MemberPage page = document_member(hpt.info, catalog);

  EXPECT_EQ(page.synopsis, "h = kvrHPT(p, t)");
  EXPECT_THAT(page.parameters,
              ElementsAre(Field(&Parameter::description, HasSubstr("pressure (bar)")),
                          Field(&Parameter::description,
                                AllOf(HasSubstr("temperature (°C)"), HasSubstr("same size as p"))),
                          Field(&Parameter::description, HasSubstr("(kJ/kg)"))));
  EXPECT_THAT(joined(page.errors),
              AllOf(HasSubstr("exactly 2 arguments and returns exactly 1 result"),
                    HasSubstr("\"kvrHPT: argument t: dimension of this argument matrix "
                              "doesn't equal to previous one.\""),
                    HasSubstr("Kelvara 6.5 error: ")));
  EXPECT_THAT(page.error_codes, ElementsAre(1, 2, 3, 7));
  EXPECT_THAT(page.example, AllOf(HasSubstr("p = "), HasSubstr("t = "),
                                  testing::EndsWith("h = kvrHPT(p, t)\n")));
  // Same quantity links, another quantity does not.
  EXPECT_THAT(page.see_also, ElementsAre("kvrH1PT", "tulkvr6_overview"));
}

TEST(MemberPage, LaterArgumentsAreNamedByTheCatalogAndCheckedAgainstTheTable) {
  const Row hptx("kvrHPTX", {"p", "t", "x"}, "ddd", {"kvrHPTX"}, "d");
  const MemberPage page = document_member(hptx.info, std::vector{hptx.info});
  EXPECT_THAT(joined(page.errors), HasSubstr("(t or x)"));
  EXPECT_THAT(joined(page.description), HasSubstr("mass-weighted mean"));

  const Row other_name("kvrHPT", {"p", "h"}, "dd", {"kvrHPT"}, "d");
  const Row other_count("kvrHPT", {"p", "t", "x"}, "ddd", {"kvrHPT"}, "d");
  for (const Row* row : {&other_name, &other_count})
    EXPECT_THROW(
        {
          try {
            document_member(row->info, std::vector{row->info});
          } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr("kvrHPT"));
            throw;
          }
        },
        std::invalid_argument);
}

TEST(MemberPage, ResultsWrittenThroughPointersFollowTheCatalogNames) {
  const Row pt1hs("kvrPT1HS", {"h", "s"}, "dd", {"kvrPT1HS", "p", "t"}, "ddd");
  const MemberPage page = document_member(pt1hs.info, std::vector{pt1hs.info});
  EXPECT_EQ(page.synopsis, "[region, p, t] = kvrPT1HS(h, s)");
  EXPECT_THAT(page.parameters,
              Contains(AllOf(Field(&Parameter::name, "p"),
                             Field(&Parameter::description, HasSubstr("pressure (bar)")))));
  EXPECT_THAT(page.purpose, HasSubstr("region 1"));
}

TEST(MemberPage, XstFunctionsTakeAValueOfTheNamedProperty) {
  const Row xstcp("kvrXSTCP", {"t", "Cp"}, "dd", {"kvrXSTCP"}, "d");
  const MemberPage page = document_member(xstcp.info, std::vector{xstcp.info});
  EXPECT_EQ(page.synopsis, "x = kvrXSTCP(t, Cp)");
  EXPECT_THAT(page.parameters[1].description,
              HasSubstr("specific isobaric heat capacity (kJ/(kg·K))"));
  EXPECT_THAT(page.example, HasSubstr("Cp = "));
}

TEST(MemberPage, IntegerAndTextArgumentsAndIntegerResultsSayTheirTypes) {
  const Row addgasm("kvrgADDGASM", {"id", "id_source", "mass"}, "iid", {"kvrgADDGASM"}, "i");
  const Row cpgst("kvrgCPGST", {"gas_spec", "t"}, "Sd", {"kvrgCPGST"}, "d");
  const std::vector<MemberInfo> catalog{addgasm.info, cpgst.info};

  const MemberPage registry = document_member(addgasm.info, catalog);
  EXPECT_THAT(registry.parameters[0].description, HasSubstr("integer matrix"));
  EXPECT_THAT(registry.parameters[2].description, HasSubstr("mass of the gas that is added (kg)"));
  EXPECT_THAT(registry.parameters[3].description, HasSubstr("real matrix of whole numbers"));
  EXPECT_THAT(registry.error_codes, Contains(6));

  const MemberPage gas = document_member(cpgst.info, catalog);
  EXPECT_THAT(gas.parameters[0].description, HasSubstr("matrix of strings"));
  EXPECT_THAT(gas.error_codes, AllOf(Contains(4), Not(Contains(5))));
}

TEST(MemberPage, SettingsRaiseNoLibraryError) {
  const Row get("kvrGETTOLERANCE", {}, "", {"kvrGETTOLERANCE"}, "d");
  const Row set("kvrSETTOLERANCE", {"value"}, "d", {"kvrSETTOLERANCE"}, "d");
  const std::vector<MemberInfo> catalog{get.info, set.info};

  const MemberPage getter = document_member(get.info, catalog);
  EXPECT_EQ(getter.synopsis, "tolerance = kvrGETTOLERANCE()");
  EXPECT_THAT(joined(getter.errors),
              AllOf(HasSubstr("no arguments"), Not(HasSubstr("Kelvara"))));
  EXPECT_TRUE(getter.error_codes.empty());

  const MemberPage setter = document_member(set.info, catalog);
  EXPECT_EQ(setter.synopsis, "tolerance = kvrSETTOLERANCE(value)");
  EXPECT_THAT(joined(setter.errors), AllOf(HasSubstr("kvrGETLASTERROR"), Not(HasSubstr("Kelvara"))));
  EXPECT_THAT(setter.see_also, Contains("kvrGETTOLERANCE"));
}

// The wrapper raises nothing for a refused value, so the page must show how
// the refusal is seen; a setter that refuses nothing shows no refusal.
TEST(MemberPage, SetterExamplesShowARefusal) {
  const Row tolerance("kvrSETTOLERANCE", {"value"}, "d", {"kvrSETTOLERANCE"}, "d");
  const Row last_error("kvrSETLASTERROR", {"value"}, "i", {"kvrSETLASTERROR"}, "i");
  const std::vector<MemberInfo> catalog{tolerance.info, last_error.info};

  const MemberPage refusing = document_member(tolerance.info, catalog);
  EXPECT_THAT(refusing.example, AllOf(HasSubstr("tolerance = kvrSETTOLERANCE(-1)\n"),
                                      HasSubstr("code = kvrGETLASTERROR()\n")));
  EXPECT_THAT(joined(refusing.description),
              AllOf(HasSubstr("from 1e-15 to 0.01"), HasSubstr("A value outside these is refused")));

  const MemberPage accepting = document_member(last_error.info, catalog);
  EXPECT_THAT(accepting.example, Not(HasSubstr("refused")));
  EXPECT_THAT(joined(accepting.description), Not(HasSubstr("refused")));
}

// The ranges and bounds a page states are the ones the library enforces.
TEST(MemberPage, RangesAndSettingBoundsAreTheLibrarys) {
  const Row h1pt("kvrH1PT", {"p", "t"}, "dd", {"kvrH1PT"}, "d");
  const Row hsst("kvrHSST", {"t"}, "d", {"kvrHSST"}, "d");
  const Row dynvis("kvrDYNVISPT", {"p", "t"}, "dd", {"kvrDYNVISPT"}, "d");
  const Row tolerance("kvrSETTOLERANCE", {"value"}, "d", {"kvrSETTOLERANCE"}, "d");
  const Row iterations("kvrSETMAXITERATION", {"value"}, "i", {"kvrSETMAXITERATION"}, "i");
  const std::vector<MemberInfo> catalog{h1pt.info, hsst.info, dynvis.info, tolerance.info,
                                        iterations.info};
  EXPECT_THAT(joined(document_member(h1pt.info, catalog).description),
              HasSubstr("The range of region 1 is 0 °C ≤ t ≤ 350 °C and p ≤ 1000 bar."));
  EXPECT_THAT(joined(document_member(hsst.info, catalog).description),
              AllOf(HasSubstr("0 °C ≤ t ≤ 373.946 °C"), HasSubstr("no saturation above")));
  EXPECT_THAT(joined(document_member(dynvis.info, catalog).description),
              Not(HasSubstr("regions of IF97 cover")))
      << "transport states its own range";
  char bounds[48];
  std::snprintf(bounds, sizeof bounds, "from %g to %g", kMinTolerance, kMaxTolerance);
  EXPECT_THAT(joined(document_member(tolerance.info, catalog).description), HasSubstr(bounds));
  EXPECT_THAT(joined(document_member(iterations.info, catalog).description),
              HasSubstr("from 1 to " + std::to_string(kMaxIterationLimit)));
}

}  // namespace
}  // namespace tulkvr6::help
