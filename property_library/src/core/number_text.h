// Numbers as error texts show them: up to ten significant digits, no
// trailing zeros ("1200", "26.85", "0.00611213").
#pragma once

#include <string>

namespace tulkvr6 {

std::string number_text(double value);

}  // namespace tulkvr6
