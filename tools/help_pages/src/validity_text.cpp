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

// The quantities of the IF97 equations themselves; transport and the other
// releases have ranges of their own, which their rows will state.
bool is_if97_quantity(string_view code) {
  constexpr string_view kCodes[] = {"V",  "D",  "R",     "U",          "H",    "S",
                                    "CP", "CV", "W",     "JOULETHOMPSON", "K", "T",
                                    "P",  "TS", "LATENTHEAT", "DPDT",  "CVDP", "DDDHP",
                                    "DDDPH", "VUSHCVWDERPT", "PHASESTATE"};
  for (string_view known : kCodes)
    if (code == known) return true;
  return false;
}

bool is_saturation_argument(string_view code) {
  return code == "ST" || code == "STX" || code == "SST" || code == "SWT" || code == "XST";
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

string release_text(const NameParts& parts) {
  using enum Variable;
  const string_view q = parts.quantity;
  const bool from_pressure = parts.argument_code == "PT" || parts.argument_code == "PTL";
  if (q == "SURFTEN") return release_sentence(Scope::surface_tension, {temperature}, true);
  if (q == "ROUGHR") return release_sentence(Scope::saturated_density_estimates, {temperature}, true);
  if (q == "ROUGHH") {
    const bool liquid = parts.argument_code == "SWS";
    const Range& row = row_of(liquid ? Scope::saturated_liquid_hs : Scope::saturated_vapour_hs, entropy);
    return "The range of " + string(row.name) + " is " + bounds(row) + ". " +
           (liquid ? "Below" : "Above") +
           " it the function fails with code 1, or extrapolates after "
           "`kvrSETCHECKRANGEMODE(0)`; " + (liquid ? "above" : "below") +
           " the critical entropy it fails with code 1 whatever `kvrSETCHECKRANGEMODE` says.";
  }
  if (q == "PMELTI") return release_sentence(Scope::melting_ice_ih, {temperature}, false);
  if (q == "PSUB") return release_sentence(Scope::sublimation, {temperature}, false);
  if (q == "DC") {
    return from_pressure ? release_sentence(Scope::dielectric_constant, {temperature, pressure}, false)
                         : release_sentence(Scope::dielectric_constant, {temperature}, false);
  }
  if (q == "PKW") {
    return from_pressure ? release_sentence(Scope::ionization_constant, {temperature, pressure}, false)
                         : release_sentence(Scope::ionization_constant, {temperature}, false);
  }
  if (q == "RI") {
    return release_sentence(Scope::refractive_index, {temperature, density, wavelength}, false);
  }
  return "";
}

}  // namespace

string validity_text(const NameParts& parts) {
  if (parts.gas) return "";
  if (const string text = release_text(parts); !text.empty()) return text;
  const bool given_is_if97 = parts.given_quantity.empty() || is_if97_quantity(parts.given_quantity);
  if ((!is_if97_quantity(parts.quantity) && parts.quantity != "X") || !given_is_if97) return "";
  const string_view q = parts.qualifier;
  const string_view a = parts.argument_code;
  // A backward equation's range is stated in its own arguments: its rows are
  // still to come.
  if (!q.empty() && a != "PT" && a != "RT" && a != "PTR0" && q != "23" && q != "2B2C") return "";
  const auto scope_name = [](Scope scope) { return string(row_of(scope, Variable::temperature).name); };
  if (q == "1") return sentence(scope_name(Scope::region1), rectangle(Scope::region1));
  if (q == "2") return sentence(scope_name(Scope::region2), rectangle(Scope::region2));
  if (q == "5") return sentence(scope_name(Scope::region5), rectangle(Scope::region5));
  if (q == "MS") return sentence(scope_name(Scope::metastable), rectangle(Scope::metastable));
  if (q == "3") {
    const string t = bounds(row_of(Scope::region3, Variable::temperature));
    if (a == "RT") {
      return sentence(scope_name(Scope::region3),
                      t + " at any density where its equation gives a pressure up to " +
                          in_library_units(row_of(Scope::region3, Variable::pressure),
                                           row_of(Scope::region3, Variable::pressure).high)) +
             " A density where it gives a pressure at or below 0 is no state: code 1 "
             "whatever `kvrSETCHECKRANGEMODE` says.";
    }
    if (a == "PT" || a == "PTR0") {
      return sentence(scope_name(Scope::region3), t + ", at pressures from the B23 line up to " +
                                                      in_library_units(row_of(Scope::region3, Variable::pressure),
                                                                       row_of(Scope::region3, Variable::pressure).high));
    }
    return "";
  }
  if (q == "23" && a == "T") return sentence("the B23 line", bounds(row_of(Scope::b23, Variable::temperature)));
  if (q == "23" && a == "P") return sentence("the B23 line", bounds(row_of(Scope::b23, Variable::pressure)));
  if (q == "2B2C") return sentence("the B2bc line", bounds(row_of(Scope::b2bc, Variable::pressure)));
  if (!q.empty()) return "";
  if (a == "PT" || a == "PTX") return found_regions();
  const Range& t_saturation = row_of(Scope::saturation, Variable::temperature);
  const Range& p_saturation = row_of(Scope::saturation, Variable::pressure);
  const string no_saturation_above =
      " There is no saturation above the critical point: beyond it the function fails with "
      "code 1 whatever `kvrSETCHECKRANGEMODE` says.";
  if (is_saturation_argument(a)) {
    return "The range of " + string(t_saturation.name) + " is " + bounds(t_saturation) + "." +
           no_saturation_above;
  }
  if (parts.quantity == "TS" && a == "P") {
    return "The range of " + string(p_saturation.name) + " is " + bounds(p_saturation) + "." +
           no_saturation_above;
  }
  return "";
}

}  // namespace tulkvr6::help
