// Numbers as error texts show them: up to ten significant digits, no
// trailing zeros ("1200", "26.85", "0.00611213"). The text lives in the
// returned object, so a call inside an argument list of report_error()
// needs no allocation: report_error(code, "p = %s bar", number_text(p).c_str()).
#pragma once

namespace tulkvr6 {

struct NumberText {
  char text[32];
  const char* c_str() const noexcept { return text; }
};

NumberText number_text(double value) noexcept;

}  // namespace tulkvr6
