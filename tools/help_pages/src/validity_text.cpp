#include "validity_text.h"

#include <cstdio>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "ranges/range_table.h"

namespace tulkvr6::help {
namespace {

using std::string;
using std::string_view;
using validity::Range;
using validity::Scope;
using validity::Variable;

const Range& row_of(Scope scope, Variable variable) {
  const Range* row = validity::find_range(scope, variable);
  if (row == nullptr) throw std::logic_error("the range table lacks a row the help pages state");
  return *row;
}

// As the library's error texts print numbers: ten significant digits.
string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

string in_library_units(const Range& row, double limit) {
  return number(validity::to_library_units(row.variable, limit)) + " " +
         validity::variable_units(row.variable).library_unit;
}

// "0 °C ≤ t ≤ 350 °C"; a pressure range from 0 reads "p ≤ 1000 bar", since
// a pressure must be positive anyway.
string bounds(const Range& row) {
  const string symbol = validity::variable_units(row.variable).symbol;
  const string upper = symbol + " ≤ " + in_library_units(row, row.high);
  if (row.variable == Variable::pressure && row.low == 0.0) return upper;
  return in_library_units(row, row.low) + " ≤ " + upper;
}

string rectangle(Scope scope) {
  return bounds(row_of(scope, Variable::temperature)) + " and " +
         bounds(row_of(scope, Variable::pressure));
}

string outside(string_view what) {
  return " Outside " + string(what) +
         " the function fails with code 1, or extrapolates after `kvrSETCHECKRANGEMODE(0)`.";
}

string sentence(const string& name, const string& limits) {
  return "The range of " + name + " is " + limits + "." + outside("it");
}

string found_regions() {
  const Range& t5 = row_of(Scope::region5, Variable::temperature);
  const Range& p5 = row_of(Scope::region5, Variable::pressure);
  const Range& t2 = row_of(Scope::region2, Variable::temperature);
  const Range& p_all = row_of(Scope::if97, Variable::pressure);
  return "The regions of IF97 cover " + in_library_units(t2, t2.low) + " ≤ t ≤ " +
         in_library_units(t2, t2.high) + " at " + bounds(p_all) + ", and " +
         in_library_units(t5, t5.low) + " < t ≤ " + in_library_units(t5, t5.high) + " at " +
         bounds(p5) + "." + outside("them");
}

// The releases beside IF97: the rows of the release's scope that the
// function's range check reads, by its property and argument code.
string release_sentence(Scope scope, std::initializer_list<Variable> variables, bool ends_at_tc) {
  string limits;
  for (Variable variable : variables) {
    limits += (limits.empty() ? "" : ", ") + bounds(row_of(scope, variable));
  }
  const string name = row_of(scope, Variable::temperature).name;
  if (!ends_at_tc) return sentence(name, limits);
  return "The range of " + name + " is " + limits + "." +
         " Below it the function fails with code 1, or extrapolates after "
         "`kvrSETCHECKRANGEMODE(0)`; above the critical point it fails with code 1 whatever "
         "`kvrSETCHECKRANGEMODE` says.";
}

string region3_pressures() {
  const Range& p3 = row_of(Scope::region3, Variable::pressure);
  return in_library_units(p3, p3.high);
}

string scope_name(Scope scope) { return string(row_of(scope, Variable::temperature).name); }

string saturation_sentence(Variable variable) {
  const Range& row = row_of(Scope::saturation, variable);
  return "The range of " + string(row.name) + " is " + bounds(row) + "." +
         " There is no saturation above the critical point: beyond it the function fails with "
         "code 1 whatever `kvrSETCHECKRANGEMODE` says.";
}

string saturated_hs_sentence(bool liquid) {
  const Range& row =
      row_of(liquid ? Scope::saturated_liquid_hs : Scope::saturated_vapour_hs, Variable::entropy);
  return "The range of " + string(row.name) + " is " + bounds(row) + ". " +
         (liquid ? "Below" : "Above") +
         " it the function fails with code 1, or extrapolates after "
         "`kvrSETCHECKRANGEMODE(0)`; " + (liquid ? "above" : "below") +
         " the critical entropy it fails with code 1 whatever `kvrSETCHECKRANGEMODE` says.";
}

// The text of each range a catalog row may name.
struct RangeText {
  string_view range;
  string (*text)();
};

using enum Variable;
const RangeText kRangeTexts[] = {
    {"if97_regions", [] { return found_regions(); }},
    {"region1", [] { return sentence(scope_name(Scope::region1), rectangle(Scope::region1)); }},
    {"region2", [] { return sentence(scope_name(Scope::region2), rectangle(Scope::region2)); }},
    {"region5", [] { return sentence(scope_name(Scope::region5), rectangle(Scope::region5)); }},
    {"metastable",
     [] { return sentence(scope_name(Scope::metastable), rectangle(Scope::metastable)); }},
    {"region3_rt",
     [] {
       return sentence(scope_name(Scope::region3),
                       bounds(row_of(Scope::region3, temperature)) +
                           " at any density where its equation gives a pressure up to " +
                           region3_pressures()) +
              " A density where it gives a pressure at or below 0 is no state: code 1 "
              "whatever `kvrSETCHECKRANGEMODE` says.";
     }},
    {"region3_pt",
     [] {
       return sentence(scope_name(Scope::region3), bounds(row_of(Scope::region3, temperature)) +
                                                        ", at pressures from the B23 line up to " +
                                                        region3_pressures());
     }},
    {"b23_t", [] { return sentence("the B23 line", bounds(row_of(Scope::b23, temperature))); }},
    {"b23_p", [] { return sentence("the B23 line", bounds(row_of(Scope::b23, pressure))); }},
    {"b2bc", [] { return sentence("the B2bc line", bounds(row_of(Scope::b2bc, pressure))); }},
    {"saturation_temperature", [] { return saturation_sentence(temperature); }},
    {"saturation_pressure", [] { return saturation_sentence(pressure); }},
    {"surface_tension",
     [] { return release_sentence(Scope::surface_tension, {temperature}, true); }},
    {"saturated_density_estimates",
     [] { return release_sentence(Scope::saturated_density_estimates, {temperature}, true); }},
    {"saturated_liquid_hs", [] { return saturated_hs_sentence(true); }},
    {"saturated_vapour_hs", [] { return saturated_hs_sentence(false); }},
    {"melting_ice_ih", [] { return release_sentence(Scope::melting_ice_ih, {temperature}, false); }},
    {"sublimation", [] { return release_sentence(Scope::sublimation, {temperature}, false); }},
    {"dielectric_constant_pt",
     [] { return release_sentence(Scope::dielectric_constant, {temperature, pressure}, false); }},
    {"dielectric_constant_rt",
     [] { return release_sentence(Scope::dielectric_constant, {temperature}, false); }},
    {"ionization_constant_pt",
     [] { return release_sentence(Scope::ionization_constant, {temperature, pressure}, false); }},
    {"ionization_constant_rt",
     [] { return release_sentence(Scope::ionization_constant, {temperature}, false); }},
    {"refractive_index",
     [] {
       return release_sentence(Scope::refractive_index, {temperature, density, wavelength}, false);
     }},
};

}  // namespace

string validity_text(const FunctionCodes& codes) {
  if (codes.range.empty()) return "";
  for (const RangeText& row : kRangeTexts)
    if (row.range == codes.range) return row.text();
  throw std::invalid_argument(string(codes.range) + ": no range text of this name");
}

}  // namespace tulkvr6::help
