// The trampoline that finds the row of the function by the name it was
// called under. Each name of the toolbox is registered with its row's own
// trampoline instead; this one serves the names that have none, and calls
// made from within the bridge's own tests.
#pragma once

namespace tulkvr6::bridge {

// Scilab's calling form for stack-style gateways: the name the function was
// called under and Scilab's per-call context.
int call_trampoline(char* fname, void* context);

}  // namespace tulkvr6::bridge
