// The range of validity that a water and steam function's help page states,
// read from the property library's range table, so that the pages say what
// the range checks do.
#pragma once

#include <string>

#include "function_codes.h"

namespace tulkvr6::help {

// A sentence for the description, or empty when the function has no range
// of its own in the table (gases, the settings, equations still to come).
std::string validity_text(const FunctionCodes& codes);

}  // namespace tulkvr6::help
