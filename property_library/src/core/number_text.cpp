#include "core/number_text.h"

#include <cstdio>

namespace tulkvr6 {

NumberText number_text(double value) noexcept {
  NumberText result;
  std::snprintf(result.text, sizeof result.text, "%.10g", value);
  return result;
}

}  // namespace tulkvr6
