// The trampoline for names that have no row of the gateway table: it
// refuses the call. The names of the toolbox are registered with their
// rows' own functions instead; the bridge's tests call this one from within
// a running call, where it refuses the call as a second one.
#pragma once

namespace tulkvr6::bridge {

// Scilab's calling form for stack-style gateways: the name the function was
// called under and Scilab's per-call context.
int call_trampoline(char* fname, void* context);

}  // namespace tulkvr6::bridge
