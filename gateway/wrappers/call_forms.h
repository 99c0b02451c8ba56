// How a property-library entry's C signature maps onto Scilab matrices.
//
// Every wrapper is described by the signature of the entry it calls: each
// value parameter is one input matrix (double: real "d", int: integer "i",
// const char*: string matrix "S"), each double* parameter is one further
// real output written through that address, and the returned value fills
// output 1 (double: "d", int: "i"). From that signature alone follow the
// counts, the type letters, the stack positions and the element loop, so a
// family only has to name its signature and list its members.
//
// This header has no dependency on the host or on the property library, so
// that tools describing the members can use it without linking either.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tulkvr6 {

template <typename T>
struct Parameter;  // only the parameter types the property library uses

template <>
struct Parameter<double> {
  static constexpr char letter = 'd';
  static constexpr bool is_output = false;
};
template <>
struct Parameter<int> {
  static constexpr char letter = 'i';
  static constexpr bool is_output = false;
};
template <>
struct Parameter<const char*> {
  static constexpr char letter = 'S';
  static constexpr bool is_output = false;
};
template <>
struct Parameter<double*> {
  static constexpr char letter = 'd';
  static constexpr bool is_output = true;
};

template <typename R>
struct ResultLetter;
template <>
struct ResultLetter<double> {
  static constexpr char value = 'd';
};
template <>
struct ResultLetter<int> {
  static constexpr char value = 'i';
};

template <typename Form>
struct FormTraits;

template <typename R, typename... A>
struct FormTraits<R(A...)> {
  static constexpr std::size_t inputs = (std::size_t{0} + ... + (Parameter<A>::is_output ? 0 : 1));
  static constexpr std::size_t pointer_outputs = sizeof...(A) - inputs;
  static constexpr std::size_t outputs = 1 + pointer_outputs;

  // Inputs first, then the result addresses: the order every entry uses.
  static constexpr bool inputs_lead = [] {
    constexpr std::array<bool, sizeof...(A)> is_output{Parameter<A>::is_output...};
    for (std::size_t i = 0; i < is_output.size(); ++i) {
      if (is_output[i] != (i >= inputs)) return false;
    }
    return true;
  }();
  static_assert(inputs_lead, "value parameters must come before result addresses");

  static constexpr std::array<char, inputs> input_letters = [] {
    constexpr std::array<char, sizeof...(A)> all{Parameter<A>::letter...};
    std::array<char, inputs> letters{};
    for (std::size_t i = 0; i < inputs; ++i) letters[i] = all[i];
    return letters;
  }();

  static constexpr std::array<char, outputs> output_letters = [] {
    std::array<char, outputs> letters{};
    letters[0] = ResultLetter<R>::value;
    for (std::size_t i = 1; i < outputs; ++i) letters[i] = 'd';
    return letters;
  }();
};

// A family: the entry signature its members share, and whether the wrapper
// turns the library's last-error code into a Scilab error after every
// element (all families but the settings, whose getter of the last-error
// code must not raise it). Each family also states its parallel_grain: 0
// when its elements must run in order on the calling thread (members with
// effects), otherwise the number of elements of its cheapest member that
// pays for waking one more thread (benchmarks/gateway/parallel_grain_benchmark.cpp
// measures it); a call of fewer than two grains runs on the calling thread
// alone.
template <typename F, bool ReadsLastError>
struct CallForm {
  using Form = F;
  static constexpr bool reads_last_error = ReadsLastError;
};

// One Scilab function: its name, the ordinal of its entry, the names its
// messages give to the inputs (input 1 is named in documentation only) and
// to outputs 2 to K (output 1 is named after the function itself).
template <typename Family>
struct Member {
  using Traits = FormTraits<typename Family::Form>;
  const char* name;
  int ordinal;
  std::array<const char*, Traits::inputs> input_names;
  std::array<const char*, Traits::pointer_outputs> output_names;
};

// A name list shorter than the signature would leave null names behind.
template <typename Family>
constexpr bool fully_named(const Member<Family>& member) {
  if (member.name == nullptr) return false;
  for (const char* name : member.input_names) {
    if (name == nullptr) return false;
  }
  for (const char* name : member.output_names) {
    if (name == nullptr) return false;
  }
  return true;
}

}  // namespace tulkvr6

// Member lists are written as rows
//   TULKVR6_MEMBER(name, ordinal, family, (input names), (names of outputs 2..K))
// and every consumer defines TULKVR6_MEMBER before expanding a list.
#define TULKVR6_UNPAREN(...) __VA_ARGS__
