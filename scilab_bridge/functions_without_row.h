// The toolbox's functions that call no entry of the property library and so
// have no row of the gateway table: the bridge registers them by name.
#pragma once

namespace tulkvr6::bridge {

// Registers the function of that name and returns true, or returns false
// when no such function exists.
bool register_function_without_row(const wchar_t* name);

}  // namespace tulkvr6::bridge
