#include "function_index.h"

#include <cstring>

#include "member_catalog.h"
#include "name_order.h"

namespace tulkvr6::bridge {

int gateway_row_of(const char* name) {
  const auto rows = member_catalog();
  std::size_t low = 0;
  std::size_t high = rows.size();
  while (low < high) {
    const std::size_t mid = low + (high - low) / 2;
    const int order = compare_names(rows[mid].name, name);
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
