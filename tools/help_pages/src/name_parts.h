// Reads a Scilab function name as property code, qualifier and argument code
// ("kvrT2BPH" is T, 2B, PH), against the codes the documentation table knows.
#pragma once

#include <string_view>

namespace tulkvr6::help {

struct NameParts {
  bool gas = false;                // a kvrg... function of an ideal gas or mixture
  std::string_view quantity;       // property code, "T"
  std::string_view qualifier;      // "2B", or empty
  std::string_view argument_code;  // "PH"
  std::string_view given_quantity; // for XST+code: the code of the given value
};

// Throws std::invalid_argument when the name reads in no way, or in more than
// one, so that a code missing from the table cannot pass unnoticed.
NameParts read_name(std::string_view name);

}  // namespace tulkvr6::help
