#include "member_page.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

#include "documentation_table.h"
#include "gases_page.h"
#include "function_codes.h"
#include "validity_text.h"

namespace tulkvr6::help {
namespace {

using std::string;
using std::string_view;

constexpr string_view kOverviewPage = "tulkvr6_overview";

// An input as the page describes it; owns its texts, which may be composed.
struct Argument {
  string name;
  string meaning;
  string unit;
};

Argument argument_of(const VariableDoc& variable) {
  return {string(variable.name), string(variable.meaning), string(variable.unit)};
}

[[noreturn]] void refuse(const MemberInfo& member, const string& why) {
  throw std::invalid_argument(string(member.name) + ": " + why);
}

template <typename Row>
const Row* find_code(std::span<const Row> rows, string_view code) {
  for (const Row& row : rows)
    if (row.code == code) return &row;
  return nullptr;
}

const VariableDoc* find_variable(string_view name) {
  for (const VariableDoc& variable : variables())
    if (variable.name == name) return &variable;
  return nullptr;
}

std::vector<string> split(string_view text, char separator) {
  std::vector<string> parts;
  while (!text.empty()) {
    const size_t end = text.find(separator);
    parts.emplace_back(text.substr(0, end));
    if (end == string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return parts;
}

string with_unit(string_view meaning, string_view unit) {
  string text(meaning);
  if (!unit.empty()) text += " (" + string(unit) + ")";
  return text;
}

string type_text(char type) {
  switch (type) {
    case 'd': return "real matrix";
    case 'i': return "integer matrix (int32; a real matrix of whole numbers is converted)";
    case 'S': return "matrix of strings";
    default: return string("matrix of type ") + type;
  }
}

string call(const MemberInfo& member, const std::vector<string>& results) {
  string text;
  if (results.size() == 1) text = results.front() + " = ";
  if (results.size() > 1) {
    text = "[";
    for (size_t j = 0; j < results.size(); ++j) text += (j ? ", " : "") + results[j];
    text += "] = ";
  }
  text += string(member.name) + "(";
  for (size_t i = 0; i < member.input_names.size(); ++i)
    text += (i ? ", " : "") + string(member.input_names[i]);
  return text + ")";
}

// What is common to every page: counts, types, dimensions.
void add_call_rules(const MemberInfo& member, MemberPage& page) {
  const size_t n = member.input_names.size();
  const size_t k = member.output_names.size();
  const auto count = [](size_t c, string_view one) {
    return c == 0 ? string("no ") + string(one) + "s"
                  : std::to_string(c) + " " + string(one) + (c == 1 ? "" : "s");
  };
  page.errors.push_back(string("The call takes ") + (n == 0 ? "" : "exactly ") + count(n, "argument") +
                        " and returns exactly " + count(k, "result") +
                        "; Scilab refuses any other count.");
  if (n == 0) return;
  page.errors.push_back(
      "An argument of another type (text where a number is expected, or a number "
      "where text is) is refused by Scilab.");
  if (n < 2) return;
  string names;
  for (size_t i = 1; i < n; ++i) {
    if (i > 1) names += (i + 1 == n) ? " or " : ", ";
    names += member.input_names[i];
  }
  page.errors.push_back(
      "Arguments whose size differs from that of " + string(member.input_names[0]) +
      " raise error 999 with the message \"" + member.name + ": argument " +
      member.input_names[1] +
      ": dimension of this argument matrix doesn't equal to previous one.\", which names "
      "the first argument that differs (" + names +
      "). A scalar or a vector is never expanded to the size of another argument.");
}

void add_library_error(MemberPage& page, std::vector<int> codes) {
  page.errors.push_back(
      "A value that the property library cannot compute raises error 999 with the "
      "message \"Kelvara 6.5 error: \" followed by the library's text, which says what "
      "was wrong with which value. The elements are computed in column-major order, the "
      "first failing element stops the call, and the call returns no result. "
      "`kvrGETLASTERROR()` then gives the library's code.");
  page.error_codes = std::move(codes);
}

void add_arguments(const MemberInfo& member, const std::vector<Argument>& inputs,
                   MemberPage& page) {
  for (size_t i = 0; i < inputs.size(); ++i) {
    const string size =
        i == 0 ? "any size, empty included"
               : "of the same size as " + string(member.input_names[0]);
    page.parameters.push_back(
        {member.input_names[i], with_unit(inputs[i].meaning, inputs[i].unit) + ": " +
                                    type_text(member.input_types[i]) + ", " + size + "."});
  }
}

string result_size(const MemberInfo& member) {
  return member.input_names.empty() ? "1-by-1"
                                    : "of the size of " + string(member.input_names[0]);
}

// The gateway returns integer results (codes, regions, modes, identifiers) as
// Scilab real matrices holding whole numbers.
string result_type(char type) {
  return type == 'i' ? "real matrix of whole numbers" : "real matrix";
}

std::vector<string> related(const MemberInfo& member, std::span<const MemberInfo> catalog,
                            const auto& is_related) {
  std::vector<string> names;
  for (const MemberInfo& other : catalog)
    if (string_view(other.name) != member.name && is_related(other))
      names.emplace_back(other.name);
  names.emplace_back(kOverviewPage);
  return names;
}

// Water, steam and gas property functions: the page follows from the codes.
MemberPage property_page(const MemberInfo& member, std::span<const MemberInfo> catalog) {
  const FunctionCodes parts = codes_of(member.name);
  const auto quantity =
      find_code(parts.gas ? gas_quantities() : water_quantities(), parts.quantity);
  const auto argument = find_code(
      parts.gas ? gas_argument_codes() : water_argument_codes(), parts.argument_code);
  const QualifierDoc* qualifier =
      parts.qualifier.empty() ? nullptr : find_code(qualifiers(), parts.qualifier);

  std::vector<Argument> inputs;
  for (const string& name : split(argument->inputs, ' ')) {
    const VariableDoc* variable = find_variable(name);
    if (!variable) refuse(member, "argument " + name + " is not in the documentation table");
    inputs.push_back(argument_of(*variable));
  }
  if (!parts.given_quantity.empty()) {
    const auto given = find_code(water_quantities(), parts.given_quantity);
    inputs.push_back({"", "a value of the " + string(given->meaning), string(given->unit)});
  }
  // The catalog names the later inputs as their dimension messages do; a
  // difference means the table documents other arguments than the wrapper takes.
  if (inputs.size() != member.input_names.size())
    refuse(member, "the documentation table gives " + std::to_string(inputs.size()) +
                       " arguments, the catalog " +
                       std::to_string(member.input_names.size()));
  for (size_t i = 1; i < inputs.size(); ++i)
    if (!inputs[i].name.empty() && inputs[i].name != member.input_names[i])
      refuse(member, "argument " + std::to_string(i + 1) + " is " + member.input_names[i] +
                         " in the catalog, " + inputs[i].name + " in the table");

  MemberPage page;
  page.name = member.name;
  // "T2BPH": temperature of water and steam from p and h, with the equation of
  // subregion 2b; a boundary qualifier says where the state lies instead.
  const bool boundary = qualifier && !qualifier->phrase.starts_with(",");
  string what(quantity->meaning);
  if (!parts.gas && argument->phrase.starts_with("from")) what += " of water and steam";
  if (boundary) what += qualifier->phrase;
  what += " " + string(argument->phrase);
  if (!parts.given_quantity.empty())
    what += " " + string(find_code(water_quantities(), parts.given_quantity)->meaning);
  if (qualifier && !boundary) what += qualifier->phrase;
  page.purpose = what;

  std::vector<string> results{string(quantity->symbol)};
  for (size_t j = 1; j < member.output_names.size(); ++j) results.emplace_back(member.output_names[j]);
  for (const string& result : results)
    for (const char* input : member.input_names)
      if (result == input) refuse(member, "result " + result + " has the name of an argument");
  page.synopsis = call(member, results);

  add_arguments(member, inputs, page);
  string first_result = with_unit(quantity->meaning, quantity->unit);
  for (const VariableDoc& result : first_results())
    if (result.name == parts.quantity) first_result = with_unit(result.meaning, result.unit);
  page.parameters.push_back({results[0], first_result + ": " +
                                             result_type(member.output_types[0]) + " " +
                                             result_size(member) + "."});
  for (size_t j = 1; j < results.size(); ++j) {
    const VariableDoc* variable = find_variable(results[j]);
    if (!variable) refuse(member, "result " + results[j] + " is not in the documentation table");
    page.parameters.push_back({results[j], with_unit(variable->meaning, variable->unit) +
                                               ": " + result_type(member.output_types[j]) +
                                               " " + result_size(member) + "."});
  }

  string first = "`" + page.synopsis + "` returns, element by element, the " + what + ".";
  if (!member.input_names.empty())
    first += " Element k of every result is computed from element k of every argument alone.";
  page.description.push_back(first);
  if (!quantity->note.empty()) page.description.emplace_back(quantity->note);
  if (qualifier) page.description.emplace_back(qualifier->note);
  // From density and temperature no region is found: those functions are
  // equations in (rho, t) themselves (region 3's, or a release's).
  const bool from_density = argument->code == "RT" || argument->code == "RTL";
  if (!parts.gas && !qualifier && !from_density && argument->phrase.starts_with("from") &&
      inputs.size() >= 2)
    page.description.emplace_back("The IF97 region of each state is found from its arguments.");
  if (!argument->note.empty()) page.description.emplace_back(argument->note);
  if (const string validity = validity_text(parts); !validity.empty())
    page.description.push_back(validity);
  if (argument->may_be_two_phase)
    page.description.emplace_back(
        "In the two-phase region every property is the mass-weighted mean of those of "
        "saturated water and saturated steam; for the density it is the mean of the "
        "specific volumes.");
  if (parts.gas) {
    page.description.emplace_back(
        "Gases are ideal, each from NASA 7-coefficient polynomials; h = 0 and s = 0 at "
        "0 °C and 1.01325 bar for every gas. A mixture has the mass-weighted h, u, cp and "
        "cv of its components, and its s includes the entropy of mixing. A function "
        "without a pressure argument is evaluated at 1.01325 bar.");
    page.description.emplace_back(
        parts.argument_code.starts_with("ID")
            ? "A mixture identifier is what `kvrgIDNAME`, `kvrgNEWIDGS` or "
              "`kvrgNEWIDNAME` returned; the predefined gases have fixed identifiers."
            : "A gas specification text is one gas name (\"N2\", \"air\") or components "
              "NAME=FRACTION separated by \";\", in mole (that is, volume) fractions, or "
              "in mass fractions after a leading \"mass;\" (\"N2=0.7808; O2=0.2095; "
              "AR=0.0093; CO2=0.0004\"). Names are case-insensitive, spaces are ignored, "
              "and the fractions are normalised. `tulkvr6_gases` lists the names.");
  }

  add_call_rules(member, page);
  if (parts.gas)
    add_library_error(page, parts.argument_code.starts_with("ID")
                                ? std::vector<int>{1, 2, 3, 5, 7}
                                : std::vector<int>{1, 2, 3, 4, 7});
  else
    add_library_error(page, {1, 2, 3, 7});

  // The most specific example row: quantity and qualifier, then qualifier, then neither.
  const string_view example_quantity =
      parts.given_quantity.empty() ? parts.quantity : parts.given_quantity;
  const ExampleDoc* example = nullptr;
  for (const auto& [q, qual] : {std::pair{example_quantity, parts.qualifier},
                                std::pair{string_view("*"), parts.qualifier},
                                std::pair{string_view("*"), string_view()}})
    for (const ExampleDoc& row : examples())
      if (!example && row.quantity == q && row.qualifier == qual &&
          row.argument_code == parts.argument_code)
        example = &row;
  if (!example) refuse(member, "no example inputs for its codes");
  const std::vector<string> values = split(example->values, '|');
  if (values.size() != member.input_names.size())
    refuse(member, "the example gives " + std::to_string(values.size()) + " inputs");
  for (size_t i = 0; i < values.size(); ++i)
    page.example += string(member.input_names[i]) + " = " + values[i] + ";\n";
  page.example += page.synopsis + "\n";

  page.see_also = related(member, catalog, [&](const MemberInfo& other) {
    if (string_view(other.name).starts_with("kvrg") != parts.gas) return false;
    if (string_view(other.name).starts_with("kvrGET") ||
        string_view(other.name).starts_with("kvrSET") ||
        string_view(other.name).starts_with("kvrgGET") ||
        string_view(other.name).starts_with("kvrgSET"))
      return false;
    for (const RegistryDoc& registry : registry_functions())
      if (registry.name == other.name) return false;
    return codes_of(other.name).quantity == parts.quantity;
  });
  if (parts.gas) page.see_also.emplace_back(kGasesPage);
  return page;
}

// kvrGET.../kvrSET...: one row of the settings table gives both pages.
MemberPage setting_page(const MemberInfo& member, std::span<const MemberInfo> catalog,
                        string_view prefix, bool setter) {
  const string_view code = string_view(member.name).substr(prefix.size() + 3);
  const SettingDoc* setting = find_code(settings(), code);
  if (!setting) refuse(member, "setting " + string(code) + " is not in the documentation table");
  if (setter && setting->setter_result.empty()) refuse(member, "a setter of a read-only value");
  if (member.input_names.size() != (setter ? 1u : 0u))
    refuse(member, "the catalog gives another number of arguments");

  // The value's variable is the code in lower case, but never the name of a
  // Scilab function that the example would hide (lasterror).
  string symbol = code == "LASTERROR" ? string("code") : string(code);
  std::transform(symbol.begin(), symbol.end(), symbol.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const string getter = string(prefix) + "GET" + string(code);
  const string setter_name = string(prefix) + "SET" + string(code);
  const string value_kind = member.output_types[0] == 'i' ? "real, a whole number" : "real";

  MemberPage page;
  page.name = member.name;
  page.synopsis = call(member, {symbol});
  page.purpose = (setter ? "sets the " : "") + string(setting->meaning);
  if (setter) {
    page.parameters.push_back(
        {member.input_names[0],
         "new " + with_unit(setting->meaning, setting->unit) + ": " +
             type_text(member.input_types[0]) +
             ", any size; the elements are set one after the other in column-major "
             "order, so the last one stays in force."});
    page.parameters.push_back({symbol, "for each element, " + string(setting->setter_result) + ": " +
                                           result_type(member.output_types[0]) +
                                           " of the size of " + member.input_names[0] + "."});
    page.description.push_back("`" + page.synopsis + "` sets the " + string(setting->meaning) +
                               " and returns, for each element, " +
                               string(setting->setter_result) + ".");
    page.example = symbol + "_before = " + getter + "();\n" + symbol + " = " + setter_name +
                   "(" + string(setting->example_value) + ")\n";
    // The wrapper raises nothing for a refused value: the example shows the
    // two signs a user can read instead.
    if (!setting->refused_value.empty())
      page.example += "// refused: the value in force stays and is returned; code 3 says so\n" +
                      symbol + " = " + setter_name + "(" + string(setting->refused_value) +
                      ")\n" + "code = kvrGETLASTERROR()\n";
    page.example += setter_name + "(" + symbol + "_before);\n";
  } else {
    page.parameters.push_back(
        {symbol, with_unit(setting->meaning, setting->unit) + ": 1-by-1 " + value_kind + "."});
    page.description.push_back("`" + page.synopsis + "` returns the " +
                               string(setting->meaning) + ".");
    page.example = symbol + " = " + getter + "()\n";
  }
  page.description.emplace_back(setting->values);
  const bool refuses = setter && !setting->refused_value.empty();
  if (refuses)
    page.description.push_back(
        "A value outside these is refused: the setting in force stays and the call returns it "
        "for that element; after a call whose last element was refused, "
        "`kvrGETLASTERROR()` gives 3. No Scilab error is raised, so read the returned "
        "value or the code, as the example does.");
  add_call_rules(member, page);
  page.errors.push_back(refuses ? "The function raises no error of the property library: "
                                  "a refused value is told by the returned value and "
                                  "`kvrGETLASTERROR()` (code 3)."
                                : "The function raises no error of the property library.");
  page.see_also = related(member, catalog, [&](const MemberInfo& other) {
    const string_view name = other.name;
    return name == getter || name == setter_name || name == "kvrGETLASTERROR";
  });
  return page;
}

MemberPage registry_page(const MemberInfo& member, const RegistryDoc& registry,
                         std::span<const MemberInfo> catalog) {
  std::vector<Argument> inputs;
  for (const string& name : split(registry.inputs, ' ')) {
    const VariableDoc* variable = find_variable(name);
    if (!variable) refuse(member, "argument " + name + " is not in the documentation table");
    inputs.push_back(argument_of(*variable));
  }
  if (inputs.size() != member.input_names.size())
    refuse(member, "the documentation table gives another number of arguments");
  MemberPage page;
  page.name = member.name;
  page.purpose = registry.purpose;
  page.synopsis = call(member, {string(registry.result_symbol)});
  add_arguments(member, inputs, page);
  page.parameters.push_back({string(registry.result_symbol),
                             string(registry.result) + ": " +
                                 result_type(member.output_types[0]) + " " +
                                 result_size(member) + "."});
  page.description.push_back("`" + page.synopsis + "` returns " + string(registry.result) +
                             ". The gases and mixtures live in the property library "
                             "between calls; the predefined gases have fixed identifiers "
                             "and names equal to their formulas, and cannot be changed or "
                             "deleted.");
  add_call_rules(member, page);
  std::vector<int> codes;
  for (const string& code : split(registry.error_codes, ' ')) codes.push_back(std::stoi(code));
  add_library_error(page, codes);
  page.errors.emplace_back(
      "What the library did for the elements before a failing one stays done.");
  page.example = string(registry.example) + "\n";
  page.see_also = related(member, catalog, [&](const MemberInfo& other) {
    for (const RegistryDoc& row : registry_functions())
      if (row.name == other.name) return true;
    return false;
  });
  page.see_also.emplace_back(kGasesPage);
  return page;
}

}  // namespace

MemberPage document_member(const MemberInfo& member, std::span<const MemberInfo> catalog) {
  if (member.input_names.size() != member.input_types.size() ||
      member.output_names.size() != member.output_types.size() ||
      member.output_names.empty())
    refuse(member, "the catalog row's names and types do not match");
  const string_view name = member.name;
  for (const string_view prefix : {"kvr", "kvrg"})
    for (const bool setter : {false, true}) {
      const string start = string(prefix) + (setter ? "SET" : "GET");
      if (name.starts_with(start)) return setting_page(member, catalog, prefix, setter);
    }
  for (const RegistryDoc& registry : registry_functions())
    if (registry.name == name) return registry_page(member, registry, catalog);
  return property_page(member, catalog);
}

}  // namespace tulkvr6::help
