#include "function_index.h"

#include <cctype>
#include <cstring>

#include "member_catalog.h"

namespace tulkvr6::bridge {

namespace {

// The table's order: case ignored, character by character.
int compare_ignoring_case(const char* a, const char* b) {
  for (;; ++a, ++b) {
    const int ca = std::toupper(static_cast<unsigned char>(*a));
    const int cb = std::toupper(static_cast<unsigned char>(*b));
    if (ca != cb || ca == 0) return ca - cb;
  }
}

}  // namespace

int gateway_row_of(const char* name) {
  const auto rows = member_catalog();
  std::size_t low = 0;
  std::size_t high = rows.size();
  while (low < high) {
    const std::size_t mid = low + (high - low) / 2;
    const int order = compare_ignoring_case(rows[mid].name, name);
    if (order == 0) {
      // Scilab names are case-sensitive: kvrhpt is not kvrHPT.
      return std::strcmp(rows[mid].name, name) == 0 ? static_cast<int>(mid) + 1 : 0;
    }
    if (order < 0) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return 0;
}

}  // namespace tulkvr6::bridge
