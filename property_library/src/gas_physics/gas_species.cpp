#include "gas_physics/gas_species.h"

#include "gas_physics/nasa7_species_table.h"

namespace tulkvr6::gases {

std::span<const Species> species_table() noexcept { return kSpeciesTable; }

const Species* find_species(std::string_view name) noexcept {
  for (const Species& species : kSpeciesTable)
    if (name == species.name) return &species;
  return nullptr;
}

}  // namespace tulkvr6::gases
