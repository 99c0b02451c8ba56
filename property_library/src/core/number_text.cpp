#include "core/number_text.h"

#include <cstdio>

namespace tulkvr6 {

std::string number_text(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

}  // namespace tulkvr6
