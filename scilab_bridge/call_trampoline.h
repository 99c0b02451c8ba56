// The function Scilab calls for every name of the toolbox.
#pragma once

namespace tulkvr6::bridge {

// Scilab's calling form for stack-style gateways: the name the function was
// called under and Scilab's per-call context.
int call_trampoline(char* fname, void* context);

}  // namespace tulkvr6::bridge
