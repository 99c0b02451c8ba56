// What the property library's codes mean, as plain data: the help pages are
// written from these rows and the member catalog, never one by one.
#pragma once

#include <span>
#include <string_view>

namespace tulkvr6::help {

// A property code: the quantity a function returns.
struct QuantityDoc {
  std::string_view code;     // "H"
  std::string_view symbol;   // result's variable name in syntax and examples
  std::string_view meaning;  // "specific enthalpy"
  std::string_view unit;     // "kJ/kg"; empty for a pure number
  std::string_view note;     // a further sentence for the description, or empty
};

// A named argument or result and what it carries.
struct VariableDoc {
  std::string_view name;  // as the syntax shows it: "p", "t0", "id_source"
  std::string_view meaning;
  std::string_view unit;  // empty for a pure number, an identifier or a text
};

// An argument code: which inputs a function takes, in order.
struct ArgumentCodeDoc {
  std::string_view code;    // "PT"
  std::string_view phrase;  // completes "<quantity> ...": "from pressure and temperature"
  std::string_view inputs;  // input names in order, separated by spaces: "p t"
  bool may_be_two_phase;    // the inputs can describe a two-phase state
  std::string_view note;    // a further sentence for the description, or empty
};

// A qualifier between property code and argument code.
struct QualifierDoc {
  std::string_view code;    // "1", "2A", "MS", "B23"
  std::string_view phrase;  // appended to the purpose: ", with the equation of region 1"
  std::string_view note;    // sentence for the description
};

// A setting (or read-only value) reached by kvrGET.../kvrSET... functions.
struct SettingDoc {
  std::string_view code;           // "TOLERANCE", the part after GET/SET
  std::string_view meaning;        // what the value is
  std::string_view unit;           // empty for a pure number or a code
  std::string_view values;         // valid values and default, for the description
  std::string_view setter_result;  // what a setter returns; empty when it has none
  std::string_view example_value;  // a value a setter example may pass
  std::string_view refused_value;  // a value the setter refuses; empty when it refuses none
};

// A function of the gas-mixture registry: nothing general to say about it.
struct RegistryDoc {
  std::string_view name;
  std::string_view inputs;  // input names in order, separated by spaces
  std::string_view result_symbol;
  std::string_view purpose;
  std::string_view result;   // what the integer result holds
  std::string_view example;  // Scilab lines ending in the call itself
  std::string_view error_codes;  // library codes it may report, separated by spaces
};

// Example inputs for members of one argument code, optionally narrowed to a
// quantity and a qualifier; "*" as quantity matches any.
struct ExampleDoc {
  std::string_view quantity;
  std::string_view qualifier;
  std::string_view argument_code;
  std::string_view values;  // one Scilab expression per input, separated by '|'
};

std::span<const QuantityDoc> water_quantities();
// The first result of the functions that return several, where it is not the
// quantity their property code names; name is the property code.
std::span<const VariableDoc> first_results();
std::span<const QuantityDoc> gas_quantities();
std::span<const VariableDoc> variables();
std::span<const ArgumentCodeDoc> water_argument_codes();
std::span<const ArgumentCodeDoc> gas_argument_codes();
std::span<const QualifierDoc> qualifiers();
std::span<const SettingDoc> settings();
std::span<const RegistryDoc> registry_functions();
std::span<const ExampleDoc> examples();

// The library's error codes, as kvrGETLASTERROR returns them.
struct ErrorCodeDoc {
  int code;
  std::string_view meaning;
};
std::span<const ErrorCodeDoc> error_codes();

}  // namespace tulkvr6::help
