// Property set with derivatives: one entry call per element yields six
// properties and eight derivatives through result addresses, and returns a
// value of its own; the wrapper returns all fifteen.
#pragma once

#include "gateway/wrappers/call_forms.h"

namespace tulkvr6 {

// The elements worth one more thread (parallel_grain in call_forms.h), as
// benchmarks/gateway/parallel_grain_benchmark.cpp measured them.
inline constexpr std::int64_t property_set_grain = 2048;

struct PropertySetFromTwoInputs
    : CallForm<double(double, double, double*, double*, double*, double*, double*, double*,
                        double*, double*, double*, double*, double*, double*, double*, double*),
               true> {
  static constexpr const char* label = "property set with derivatives";
  static constexpr std::int64_t parallel_grain = property_set_grain;
};

struct PropertySetFromOneInput
    : CallForm<double(double, double*, double*, double*, double*, double*, double*, double*,
                        double*, double*, double*, double*, double*, double*, double*),
               true> {
  static constexpr const char* label = "property set with derivatives";
  static constexpr std::int64_t parallel_grain = property_set_grain;
};

}  // namespace tulkvr6

// Outputs 2 to 15 of every member, in the order of the result addresses.
#define TULKVR6_PROPERTY_SET_OUTPUTS \
  ("v", "u", "s", "h", "Cv", "w", "DVDPt", "DUDPt", "DSDPt", "DHDPt", "DVDTp", "DUDTp", \
   "DSDTp", "DHDTp")

// TULKVR6_MEMBER(name, ordinal, family, (input names), (names of outputs 2..K))
#define TULKVR6_PROPERTY_SET_MEMBERS \
  TULKVR6_MEMBER(kvrVUSHCVWDERPT1PT, 112, PropertySetFromTwoInputs, ("p", "t"), TULKVR6_PROPERTY_SET_OUTPUTS) \
  TULKVR6_MEMBER(kvrVUSHCVWDERPT2PT, 121, PropertySetFromTwoInputs, ("p", "t"), TULKVR6_PROPERTY_SET_OUTPUTS) \
  TULKVR6_MEMBER(kvrVUSHCVWDERPT3PT, 141, PropertySetFromTwoInputs, ("p", "t"), TULKVR6_PROPERTY_SET_OUTPUTS) \
  TULKVR6_MEMBER(kvrVUSHCVWDERPT3RT, 131, PropertySetFromTwoInputs, ("r", "t"), TULKVR6_PROPERTY_SET_OUTPUTS) \
  TULKVR6_MEMBER(kvrVUSHCVWDERPT5PT, 150, PropertySetFromTwoInputs, ("p", "t"), TULKVR6_PROPERTY_SET_OUTPUTS) \
  TULKVR6_MEMBER(kvrVUSHCVWDERPTMSPT, 314, PropertySetFromTwoInputs, ("p", "t"), TULKVR6_PROPERTY_SET_OUTPUTS) \
  TULKVR6_MEMBER(kvrVUSHCVWDERPTPT, 2, PropertySetFromTwoInputs, ("p", "t"), TULKVR6_PROPERTY_SET_OUTPUTS) \
  TULKVR6_MEMBER(kvrVUSHCVWDERPTSST, 202, PropertySetFromOneInput, ("t"), TULKVR6_PROPERTY_SET_OUTPUTS) \
  TULKVR6_MEMBER(kvrVUSHCVWDERPTSWT, 201, PropertySetFromOneInput, ("t"), TULKVR6_PROPERTY_SET_OUTPUTS)
