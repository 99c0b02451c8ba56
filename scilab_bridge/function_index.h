// Finds the gateway-table row of a Scilab function from the name it was
// called under. One trampoline serves all functions, and the name is all
// Scilab tells it.
#pragma once

namespace tulkvr6::bridge {

// Row (from 1) of the gateway table whose name is exactly `name`, or 0.
int gateway_row_of(const char* name);

}  // namespace tulkvr6::bridge
