#include "name_parts.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "documentation_table.h"

namespace tulkvr6::help {
namespace {

template <typename Row>
bool has_code(std::span<const Row> rows, std::string_view code) {
  for (const Row& row : rows)
    if (row.code == code) return true;
  return false;
}

// Every split of body into quantity + qualifier (or none) + argument code.
std::vector<NameParts> readings(std::string_view body, bool gas) {
  const auto quantities = gas ? gas_quantities() : water_quantities();
  const auto arguments = gas ? gas_argument_codes() : water_argument_codes();
  std::vector<NameParts> found;
  for (const QuantityDoc& quantity : quantities) {
    if (!body.starts_with(quantity.code)) continue;
    const std::string_view rest = body.substr(quantity.code.size());
    if (has_code(arguments, rest)) found.push_back({gas, quantity.code, {}, rest, {}});
    if (gas) continue;  // gas functions carry no qualifier
    for (const QualifierDoc& qualifier : qualifiers()) {
      if (!rest.starts_with(qualifier.code)) continue;
      const std::string_view tail = rest.substr(qualifier.code.size());
      if (has_code(arguments, tail))
        found.push_back({gas, quantity.code, qualifier.code, tail, {}});
    }
  }
  return found;
}

}  // namespace

NameParts read_name(std::string_view name) {
  for (const IrregularName& irregular : irregular_names())
    if (irregular.name == name)
      return {false, irregular.quantity, irregular.qualifier, irregular.argument_code, {}};

  const bool gas = name.starts_with("kvrg");
  const std::string_view body = name.substr(gas ? 4 : 3);
  // x from a saturation temperature and a value of another property.
  if (!gas && body.starts_with("XST") && has_code(water_quantities(), body.substr(3)))
    return {false, "X", {}, "XST", body.substr(3)};

  const std::vector<NameParts> found = readings(body, gas);
  if (found.size() == 1) return found.front();
  throw std::invalid_argument(std::string(name) +
                              (found.empty() ? ": no reading of the name by the codes known"
                                             : ": more than one reading of the name"));
}

}  // namespace tulkvr6::help
