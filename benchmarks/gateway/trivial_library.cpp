// The cheapest property library the gateway can meet: the entry of
// ordinal 6 adds its two arguments and the last-error code is always 0, so
// that the benchmark measures the gateway's own work per element.
#include "recording/export_table.h"

namespace {

using Entry = void (*)(void);

double add(double a, double b) { return a + b; }
int no_error() { return 0; }
const char* no_text() { return ""; }

template <int Ordinal>
struct TrivialAt {
  static constexpr Entry pointer = nullptr;
};
template <>
struct TrivialAt<6> {
  static constexpr auto pointer = &add;
};
template <>
struct TrivialAt<236> {
  static constexpr auto pointer = &no_error;
};
template <>
struct TrivialAt<237> {
  static constexpr auto pointer = &no_text;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const Entry TULKVR6_EXPORTS[443] = {
    GWTEST_EXPORT_TABLE_ENTRIES(TrivialAt)};
