// A function's codes as its catalog row (catalog/functions.csv) gives them:
// property code, qualifier and argument code ("kvrT2BPH" is T, 2B, PH), and
// the range of validity that its page states.
#pragma once

#include <string_view>

namespace tulkvr6::help {

struct FunctionCodes {
  bool gas = false;                // a kvrg... function of an ideal gas or mixture
  std::string_view quantity;       // property code, "T"
  std::string_view qualifier;      // "2B", or empty
  std::string_view argument_code;  // "PH"
  std::string_view given_quantity; // for XST+code: the code of the given value
  std::string_view range;          // "region1", or empty when the page states none
};

// Throws std::invalid_argument for a name that no catalog row gives codes
// (the registry and the settings functions have pages of their own).
FunctionCodes codes_of(std::string_view name);

}  // namespace tulkvr6::help
