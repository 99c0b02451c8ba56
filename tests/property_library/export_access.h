// Typed access to the library's export table, as the gateway has it: by
// ordinal, cast back to the calling form. Tests name the toolbox function;
// its ordinal and calling form come from the gateway's member tables, which
// a compile-time check holds to the library's export rows.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exports/entry_forms.h"
#include "exports/export_table.h"
#include "gateway/member_catalog.h"
#include "gateway/wrappers/call_forms.h"

namespace tulkvr6::testing {

// The last-error text has an ordinal of its own but no toolbox function.
inline constexpr int kLastErrorTextOrdinal = 237;

inline const MemberInfo& member_named(std::string_view name) {
  for (const MemberInfo& member : member_catalog()) {
    if (name == member.name) return member;
  }
  throw std::invalid_argument("no toolbox function " + std::string(name));
}
inline int ordinal_of(std::string_view name) { return member_named(name).ordinal; }

// A member's type letters are those of its entry's C type (call_forms.h),
// and no two forms share them, so the letters give the form back.
template <Form F>
bool has_letters_of(const MemberInfo& member) {
  using Traits = FormTraits<Signature<F>>;
  return member.input_types == std::string_view(Traits::input_letters.data(), Traits::inputs) &&
         member.output_types == std::string_view(Traits::output_letters.data(), Traits::outputs);
}
template <std::size_t... Forms>
Form form_with_letters(const MemberInfo& member, std::index_sequence<Forms...>) {
  Form form{};
  int matches = 0;
  auto consider = [&](Form candidate, bool fits) {
    if (!fits) return;
    form = candidate;
    ++matches;
  };
  (consider(static_cast<Form>(Forms), has_letters_of<static_cast<Form>(Forms)>(member)), ...);
  if (matches != 1) {
    throw std::invalid_argument(std::string(member.name) + ": " + std::to_string(matches) +
                                " calling forms have its input and output types");
  }
  return form;
}
// Every form but the last, the last-error text's, which no member calls.
inline Form form_of(const MemberInfo& member) {
  return form_with_letters(member, std::make_index_sequence<static_cast<std::size_t>(Form::s_v)>());
}

template <Form F>
Signature<F>* entry_at(int ordinal) {
  return reinterpret_cast<Signature<F>*>(TULKVR6_EXPORTS[ordinal]);
}
template <Form F>
Signature<F>* entry_named(std::string_view name) {
  return entry_at<F>(ordinal_of(name));
}

inline int last_error_code() {
  static const int ordinal = ordinal_of("kvrGETLASTERROR");
  return entry_at<Form::i_v>(ordinal)();
}
inline std::string last_error_text() { return entry_at<Form::s_v>(kLastErrorTextOrdinal)(); }

// Shorthands for the common forms, by name or by an ordinal looked up
// before (in a loop that calls the same function many times).
inline double call1(int ordinal, double a) { return entry_at<Form::d_d>(ordinal)(a); }
inline double call2(int ordinal, double a, double b) { return entry_at<Form::d_dd>(ordinal)(a, b); }
inline double call3(int ordinal, double a, double b, double c) {
  return entry_at<Form::d_ddd>(ordinal)(a, b, c);
}
inline int code2(int ordinal, double a, double b) { return entry_at<Form::i_dd>(ordinal)(a, b); }
inline double call1(std::string_view name, double a) { return entry_named<Form::d_d>(name)(a); }
inline double call2(std::string_view name, double a, double b) {
  return entry_named<Form::d_dd>(name)(a, b);
}
inline double call3(std::string_view name, double a, double b, double c) {
  return entry_named<Form::d_ddd>(name)(a, b, c);
}
inline int code2(std::string_view name, double a, double b) {
  return entry_named<Form::i_dd>(name)(a, b);
}

// The settings live for the whole process. A test that changes one holds a
// SettingsRestored: whatever was in force when it was made is set again
// when it goes, also when the test fails half-way. The settings are the
// getter and setter pairs of the member tables (kvrGET... with kvrSET...,
// kvrgGET... with kvrgSET...), so a setting added later is restored too.
class SettingsRestored {
 public:
  SettingsRestored() {
    for (const MemberInfo& getter : member_catalog()) {
      const std::string_view name = getter.name;
      const std::size_t at = name.find("GET");
      if (at == std::string_view::npos || !getter.input_types.empty()) continue;
      std::string setter(name);
      setter.replace(at, 3, "SET");
      for (const MemberInfo& member : member_catalog()) {
        if (setter != member.name || member.input_types != getter.output_types) continue;
        if (setter == "kvrSETLASTERROR") continue;  // the error state, not a setting
        Saved saved{member.ordinal, getter.output_types == "i", 0.0, 0};
        if (saved.is_integer) {
          saved.integer = entry_at<Form::i_v>(getter.ordinal)();
        } else {
          saved.real = entry_at<Form::d_v>(getter.ordinal)();
        }
        saved_.push_back(saved);
      }
    }
  }
  ~SettingsRestored() {
    for (const Saved& saved : saved_) {
      if (saved.is_integer) {
        entry_at<Form::i_i>(saved.setter)(saved.integer);
      } else {
        entry_at<Form::d_d>(saved.setter)(saved.real);
      }
    }
  }
  SettingsRestored(const SettingsRestored&) = delete;
  SettingsRestored& operator=(const SettingsRestored&) = delete;

  // How many settings it holds (a test checks that it found them all).
  std::size_t size() const { return saved_.size(); }

 private:
  struct Saved {
    int setter;
    bool is_integer;
    double real;
    int integer;
  };
  std::vector<Saved> saved_;
};

}  // namespace tulkvr6::testing
