// Names whose parts could be read more than one way, or whose codes overlap:
// a wrong split documents a function as computing something else.
#include "name_parts.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tulkvr6::help {
namespace {

struct Case {
  const char* name;
  const char* quantity;
  const char* qualifier;
  const char* argument_code;
  const char* given_quantity;
};

class ReadName : public testing::TestWithParam<Case> {};

TEST_P(ReadName, SplitsIntoTheDocumentedCodes) {
  const Case& c = GetParam();
  const NameParts parts = read_name(c.name);
  EXPECT_EQ(parts.quantity, c.quantity);
  EXPECT_EQ(parts.qualifier, c.qualifier);
  EXPECT_EQ(parts.argument_code, c.argument_code);
  EXPECT_EQ(parts.given_quantity, c.given_quantity);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ReadName,
    testing::Values(Case{"kvrHPT", "H", "", "PT", ""},
                    Case{"kvrT2BPH", "T", "2B", "PH", ""},         // 2B, not 2 + BPH
                    Case{"kvrP2B2CH", "P", "2B2C", "H", ""},        // a boundary, not 2B
                    Case{"kvrP23T", "P", "23", "T", ""},
                    Case{"kvrHB13S", "H", "B13", "S", ""},
                    Case{"kvrTB23HS", "T", "B23", "HS", ""},
                    Case{"kvrTSP", "TS", "", "P", ""},              // saturation temperature
                    Case{"kvrTSHS", "TS", "", "HS", ""},
                    Case{"kvrTHS", "T", "", "HS", ""},
                    Case{"kvrPST", "P", "", "ST", ""},
                    Case{"kvrRST", "LATENTHEAT", "", "ST", ""},     // R is density elsewhere
                    Case{"kvrR3PTR0", "R", "3", "PTR0", ""},
                    Case{"kvrDPDTST", "DPDT", "", "ST", ""},
                    Case{"kvrDPTX", "D", "", "PTX", ""},
                    Case{"kvrCVDPSST", "CVDP", "", "SST", ""},
                    Case{"kvrKINVISMSPT", "KINVIS", "MS", "PT", ""},
                    Case{"kvrKPT", "K", "", "PT", ""},
                    Case{"kvrPT1RH", "PT", "1", "RH", ""},          // two-output inverse
                    Case{"kvrTXSHS", "TXS", "", "HS", ""},
                    Case{"kvrVUSHCVWDERPTMSPT", "VUSHCVWDERPT", "MS", "PT", ""},
                    Case{"kvrXSTD", "X", "", "XST", "D"},
                    Case{"kvrXSTX", "X", "", "XST", "X"},
                    Case{"kvrXPH", "X", "", "PH", ""},
                    Case{"kvrXEXPANSIONPTXPEFF", "X", "", "EXPANSIONPTXPEFF", ""},
                    Case{"kvrWATERSTATEAREA2", "WATERSTATEAREA2", "", "PT", ""},
                    Case{"kvrWATERSTATEAREAHS", "WATERSTATEAREA", "", "HS", ""},
                    Case{"kvrROUGHHSWS", "ROUGHH", "", "SWS", ""},
                    Case{"kvrgVFIDID", "VF", "", "IDID", ""},
                    Case{"kvrgSGSPT", "S", "", "GSPT", ""},
                    Case{"kvrgTGSS", "T", "", "GSS", ""}),
    [](const testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

TEST(ReadName, RefusesANameOfUnknownCodes) {
  EXPECT_THROW(read_name("kvrQQPT"), std::invalid_argument);
  EXPECT_THROW(read_name("kvrHPQ"), std::invalid_argument);
  EXPECT_THROW(read_name("kvrgH1IDT"), std::invalid_argument);  // gases take no qualifier
}

}  // namespace
}  // namespace tulkvr6::help
