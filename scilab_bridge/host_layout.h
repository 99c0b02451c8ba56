// How the bridge lays out the host interface of gateway/host_interface.h:
// the words of the data blocks it uses and the sizes it gives them.
#pragma once

#include "host_interface.h"

extern "C" {
// The gateway's dispatching entry.
int sci_tulkvr6_lib_(void);
}

namespace tulkvr6::bridge {

// Words of com_ the gateway reads or the host sets for each call.
inline constexpr int kComFunctionIndex = 8;
inline constexpr int kComOutputCount = 10;
inline constexpr int kComInputCount = 11;
inline constexpr int kComWords = 32;

// Output slot j (from 1) of the output map is intersci_[kOutputMapBase + j].
inline constexpr int kOutputMapBase = 7168;
// The most outputs any call may ask for; the largest family returns 15.
inline constexpr int kMaxOutputs = 32;
// Stack positions of one call: inputs 1..N, then outputs N+1..N+K.
inline constexpr int kMaxPositions = 64;

}  // namespace tulkvr6::bridge
