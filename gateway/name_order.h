// The order of the gateway table: names compared character by character
// without regard to case, so that digits come before letters and the gas
// functions (kvrg...) sort among the others instead of after them.
#pragma once

namespace tulkvr6 {

constexpr char fold_case(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Negative, zero or positive as a sorts before, with or after b.
constexpr int compare_names(const char* a, const char* b) {
  for (;; ++a, ++b) {
    const char x = fold_case(*a);
    const char y = fold_case(*b);
    if (x != y) return x < y ? -1 : 1;
    if (x == '\0') return 0;
  }
}

constexpr bool name_before(const char* a, const char* b) { return compare_names(a, b) < 0; }

}  // namespace tulkvr6
