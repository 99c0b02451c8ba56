// Typed access to the library's export table, as the gateway has it:
// by ordinal, cast back to the calling form.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "exports/entry_forms.h"
#include "exports/export_table.h"
#include "gateway/member_catalog.h"

namespace tulkvr6::testing {

// The ordinal of a toolbox function, as the gateway's member tables give it;
// tests name functions, never bare ordinals.
inline int ordinal_of(std::string_view name) {
  for (const MemberInfo& member : member_catalog()) {
    if (name == member.name) return member.ordinal;
  }
  throw std::invalid_argument("no toolbox function " + std::string(name));
}

template <Form F>
Signature<F>* entry_at(int ordinal) {
  return reinterpret_cast<Signature<F>*>(TULKVR6_EXPORTS[ordinal]);
}
template <Form F>
Signature<F>* entry_named(std::string_view name) {
  return entry_at<F>(ordinal_of(name));
}

inline int last_error_code() { return entry_at<Form::i_v>(236)(); }
inline std::string last_error_text() { return entry_at<Form::s_v>(237)(); }

// Shorthands for the common forms.
inline double call1(int ordinal, double a) { return entry_at<Form::d_d>(ordinal)(a); }
inline double call2(int ordinal, double a, double b) { return entry_at<Form::d_dd>(ordinal)(a, b); }
inline double call3(int ordinal, double a, double b, double c) {
  return entry_at<Form::d_ddd>(ordinal)(a, b, c);
}
inline int code2(int ordinal, double a, double b) { return entry_at<Form::i_dd>(ordinal)(a, b); }

}  // namespace tulkvr6::testing
