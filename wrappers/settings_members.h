// Settings and diagnostics: getters and element-wise setters over the
// property library's settings, its last-error code and its version. They
// never turn the last-error code into an error: kvrGETLASTERROR is how a
// user reads it, and a setter reports what the library kept.
#pragma once

#include "wrappers/call_forms.h"

namespace tulkvr6 {

struct RealGetter : CallForm<double(), false> {
  static constexpr const char* label = "settings and diagnostics";
};

struct IntegerGetter : CallForm<int(), false> {
  static constexpr const char* label = "settings and diagnostics";
};

struct RealSetter : CallForm<double(double), false> {
  static constexpr const char* label = "settings and diagnostics";
};

struct IntegerSetter : CallForm<int(int), false> {
  static constexpr const char* label = "settings and diagnostics";
};

}  // namespace tulkvr6

// TULKVR6_MEMBER(name, ordinal, family, (input names), (names of outputs 2..K))
#define TULKVR6_SETTINGS_MEMBERS \
  TULKVR6_MEMBER(kvrGETABSOLUTEGASCONSTANT, 303, ::tulkvr6::RealGetter, (), ()) \
  TULKVR6_MEMBER(kvrGETDELTAPRESSURE, 245, ::tulkvr6::RealGetter, (), ()) \
  TULKVR6_MEMBER(kvrGETDELTATS, 241, ::tulkvr6::RealGetter, (), ()) \
  TULKVR6_MEMBER(kvrGETINITSTEAMDENSITY, 249, ::tulkvr6::RealGetter, (), ()) \
  TULKVR6_MEMBER(kvrGETINITWATERDENSITY, 247, ::tulkvr6::RealGetter, (), ()) \
  TULKVR6_MEMBER(kvrGETTOLERANCE, 230, ::tulkvr6::RealGetter, (), ()) \
  TULKVR6_MEMBER(kvrGETKVRVERSION, 250, ::tulkvr6::RealGetter, (), ()) \
  TULKVR6_MEMBER(kvrGETCHECKRANGEMODE, 234, ::tulkvr6::IntegerGetter, (), ()) \
  TULKVR6_MEMBER(kvrGETLASTERROR, 236, ::tulkvr6::IntegerGetter, (), ()) \
  TULKVR6_MEMBER(kvrGETMAXITERATION, 243, ::tulkvr6::IntegerGetter, (), ()) \
  TULKVR6_MEMBER(kvrGETTOLERANCEMODE, 232, ::tulkvr6::IntegerGetter, (), ()) \
  TULKVR6_MEMBER(kvrgGETCALCDISSMODE, 307, ::tulkvr6::IntegerGetter, (), ()) \
  TULKVR6_MEMBER(kvrSETDELTAPRESSURE, 244, ::tulkvr6::RealSetter, ("value"), ()) \
  TULKVR6_MEMBER(kvrSETDELTATS, 240, ::tulkvr6::RealSetter, ("value"), ()) \
  TULKVR6_MEMBER(kvrSETINITSTEAMDENSITY, 248, ::tulkvr6::RealSetter, ("value"), ()) \
  TULKVR6_MEMBER(kvrSETINITWATERDENSITY, 246, ::tulkvr6::RealSetter, ("value"), ()) \
  TULKVR6_MEMBER(kvrSETTOLERANCE, 229, ::tulkvr6::RealSetter, ("value"), ()) \
  TULKVR6_MEMBER(kvrSETCHECKRANGEMODE, 233, ::tulkvr6::IntegerSetter, ("value"), ()) \
  TULKVR6_MEMBER(kvrSETLASTERROR, 235, ::tulkvr6::IntegerSetter, ("value"), ()) \
  TULKVR6_MEMBER(kvrSETMAXITERATION, 242, ::tulkvr6::IntegerSetter, ("value"), ()) \
  TULKVR6_MEMBER(kvrSETTOLERANCEMODE, 231, ::tulkvr6::IntegerSetter, ("value"), ()) \
  TULKVR6_MEMBER(kvrgSETCALCDISSMODE, 306, ::tulkvr6::IntegerSetter, ("value"), ())
