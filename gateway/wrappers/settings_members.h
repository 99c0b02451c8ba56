// Settings and diagnostics: getters and element-wise setters over the
// property library's settings, its last-error code and its version. They
// never turn the last-error code into an error: kvrGETLASTERROR is how a
// user reads it, and a setter reports what the library kept.
#pragma once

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

// TULKVR6_MEMBER(name, ordinal, family, (input names), (names of outputs 2..K))
#define TULKVR6_SETTINGS_MEMBERS \
  TULKVR6_MEMBER(kvrGETABSOLUTEGASCONSTANT, 303, RealGetter, (), ()) \
  TULKVR6_MEMBER(kvrGETDELTAPRESSURE, 245, RealGetter, (), ()) \
  TULKVR6_MEMBER(kvrGETDELTATS, 241, RealGetter, (), ()) \
  TULKVR6_MEMBER(kvrGETINITSTEAMDENSITY, 249, RealGetter, (), ()) \
  TULKVR6_MEMBER(kvrGETINITWATERDENSITY, 247, RealGetter, (), ()) \
  TULKVR6_MEMBER(kvrGETTOLERANCE, 230, RealGetter, (), ()) \
  TULKVR6_MEMBER(kvrGETKVRVERSION, 250, RealGetter, (), ()) \
  TULKVR6_MEMBER(kvrGETCHECKRANGEMODE, 234, IntegerGetter, (), ()) \
  TULKVR6_MEMBER(kvrGETLASTERROR, 236, IntegerGetter, (), ()) \
  TULKVR6_MEMBER(kvrGETMAXITERATION, 243, IntegerGetter, (), ()) \
  TULKVR6_MEMBER(kvrGETTOLERANCEMODE, 232, IntegerGetter, (), ()) \
  TULKVR6_MEMBER(kvrgGETCALCDISSMODE, 307, IntegerGetter, (), ()) \
  TULKVR6_MEMBER(kvrSETDELTAPRESSURE, 244, RealSetter, ("value"), ()) \
  TULKVR6_MEMBER(kvrSETDELTATS, 240, RealSetter, ("value"), ()) \
  TULKVR6_MEMBER(kvrSETINITSTEAMDENSITY, 248, RealSetter, ("value"), ()) \
  TULKVR6_MEMBER(kvrSETINITWATERDENSITY, 246, RealSetter, ("value"), ()) \
  TULKVR6_MEMBER(kvrSETTOLERANCE, 229, RealSetter, ("value"), ()) \
  TULKVR6_MEMBER(kvrSETCHECKRANGEMODE, 233, IntegerSetter, ("value"), ()) \
  TULKVR6_MEMBER(kvrSETLASTERROR, 235, IntegerSetter, ("value"), ()) \
  TULKVR6_MEMBER(kvrSETMAXITERATION, 242, IntegerSetter, ("value"), ()) \
  TULKVR6_MEMBER(kvrSETTOLERANCEMODE, 231, IntegerSetter, ("value"), ()) \
  TULKVR6_MEMBER(kvrgSETCALCDISSMODE, 306, IntegerSetter, ("value"), ())
