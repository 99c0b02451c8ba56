// The order of the gateway table, the one comparison of toolbox names that
// every part uses (the gateway's table, the member catalog, the bridge's
// look-up by name, the tests' expected table): names compared byte by byte
// without regard to ASCII case, a name before every longer name it begins,
// so that digits come before letters and the gas functions (kvrg...) sort
// among the others instead of after them.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

namespace tulkvr6 {

constexpr unsigned char fold_case(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 'a' && byte <= 'z' ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}

// Negative, zero or positive as a sorts before, with or after b.
constexpr int compare_names(std::string_view a, std::string_view b) {
  for (std::size_t i = 0;; ++i) {
    if (i == a.size() || i == b.size()) {
      return a.size() == b.size() ? 0 : (i == a.size() ? -1 : 1);
    }
    const unsigned char x = fold_case(a[i]);
    const unsigned char y = fold_case(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
}

constexpr bool name_before(std::string_view a, std::string_view b) {
  return compare_names(a, b) < 0;
}

// The row (from 1) of exactly `name` among rows sorted in this order, 0 when
// there is none. Scilab names are case-sensitive: kvrhpt is not kvrHPT.
template <typename Rows, typename NameOf>
constexpr int row_of_name(const Rows& rows, std::string_view name, NameOf name_of) {
  std::size_t low = 0;
  std::size_t high = std::size(rows);
  while (low < high) {
    const std::size_t mid = low + (high - low) / 2;
    const std::string_view here = name_of(rows[mid]);
    const int order = compare_names(here, name);
    if (order == 0) return here == name ? static_cast<int>(mid) + 1 : 0;
    if (order < 0) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return 0;
}

}  // namespace tulkvr6
