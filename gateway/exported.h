// The mark of the gateway's only exported symbols: the dispatching entry and
// the wrappers. Everything else stays hidden.
#pragma once

#define TULKVR6_EXPORTED __attribute__((visibility("default")))
