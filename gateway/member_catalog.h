// What every Scilab function of the gateway is, as data: the rows of the
// family member tables in gateway-table order. The wrappers are instantiated
// from the same tables; the catalog serves the tools that write the toolbox
// (function list, help pages) and is never exported from the gateway.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tulkvr6 {

struct MemberInfo {
  const char* name;       // Scilab name, "kvrHPT"
  int ordinal;            // property-library entry it calls
  const char* family;     // the family's short name, "two-input property"
  // Inputs in argument order. Input 1 carries the name of its argument-code
  // letter (p, r, h, s, t, x, id, gas_spec ...), used in documentation only;
  // inputs 2 to N carry the names their dimension messages give.
  std::span<const char* const> input_names;
  std::string_view input_types;  // one type letter per input: 'd', 'i', 'S'
  // Outputs in order; output 1 is named after the function itself, outputs
  // 2 to K carry the names their creation messages give.
  std::span<const char* const> output_names;
  std::string_view output_types;  // one type letter per output: 'd', 'i'
  // The family's parallel_grain (call_forms.h): 0 when the elements run in
  // order on the calling thread.
  std::int64_t parallel_grain = 0;
};

// Every member, row i of the gateway table at index i - 1.
std::span<const MemberInfo> member_catalog();

}  // namespace tulkvr6
