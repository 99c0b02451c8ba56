// Settings and diagnostics: getters and element-wise setters over the
// property library's settings, its last-error code and its version. They
// never turn the last-error code into an error: kvrGETLASTERROR is how a
// user reads it, and a setter reports what the library kept.
#pragma once

#include "catalog/functions.h"
#include "gateway/wrappers/call_forms.h"

namespace tulkvr6 {

// The setters change the settings (kvrSETLASTERROR the last-error state)
// element by element: the elements run in order on the calling thread.
inline constexpr std::int64_t settings_grain = 0;

struct RealGetter : CallForm<double(), false> {
  static constexpr const char* label = "settings and diagnostics";
  static constexpr std::int64_t parallel_grain = settings_grain;
};

struct IntegerGetter : CallForm<int(), false> {
  static constexpr const char* label = "settings and diagnostics";
  static constexpr std::int64_t parallel_grain = settings_grain;
};

struct RealSetter : CallForm<double(double), false> {
  static constexpr const char* label = "settings and diagnostics";
  static constexpr std::int64_t parallel_grain = settings_grain;
};

struct IntegerSetter : CallForm<int(int), false> {
  static constexpr const char* label = "settings and diagnostics";
  static constexpr std::int64_t parallel_grain = settings_grain;
};

}  // namespace tulkvr6

// The members: the catalog's rows (catalog/functions.csv) of this file's families.
#define TULKVR6_SETTINGS_MEMBERS \
  TULKVR6_CATALOG_RealGetter \
  TULKVR6_CATALOG_IntegerGetter \
  TULKVR6_CATALOG_RealSetter \
  TULKVR6_CATALOG_IntegerSetter
