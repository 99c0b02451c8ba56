// The gases and mixtures that identifiers name, shared by every thread of
// the process. Identifiers 1 to 19 are the predefined gases: the 18 pure
// gases of the data in its order (1 N2, 2 O2, 3 AR, 4 CO2, 5 H2O, 6 CO,
// 7 H2, 8 HE, 9 NE, 10 SO2, 11 NO, 12 NO2, 13 N2O, 14 CH4, 15 C2H6, 16 C3H8,
// 17 NH3, 18 H2S) and 19 AIR, dry air of N2 0.7808, O2 0.2095, AR 0.0093 and
// CO2 0.0004 by volume; their names are their formulas and "AIR", and they
// cannot be changed or deleted. User mixtures get the identifiers from 20
// on in turn, up to the largest int and then from 20 again, skipping those
// alive: a freed identifier comes back only after every other one has been
// handed out, and they never run out. A mixture keeps the amounts
// (kmol) added to it, so its composition follows them. At most
// kMaxUserMixtures user mixtures exist at a time; a mixture holds at most
// every species of the data once (a gas added twice adds to its amount).
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "gas_physics/mixture.h"
#include "gases/gas_specification_text.h"

namespace tulkvr6::gases {

inline constexpr std::size_t kPredefinedCount = 19;
inline constexpr int kAirIdentifier = 19;
inline constexpr std::size_t kMaxUserMixtures = 10000;
inline constexpr std::size_t kMaxMixtureNameLength = kMaxNameLength;

enum class RegistryStatus {
  ok,
  unknown_identifier,  // names nothing (never handed out, or deleted)
  unknown_name,
  empty_mixture,       // a mixture with nothing in it has no properties
  predefined,          // a predefined gas cannot be changed or deleted
  full,                // kMaxUserMixtures user mixtures exist already
  name_taken,          // another gas or mixture has that name (ignoring case)
  bad_name,            // empty, too long, or holding '=', ';', blanks or unprintable bytes
  bad_amount,          // not finite or not positive
  amount_overflow,     // the mixture's amounts would not stay finite
  unknown_source,      // the gas to add names nothing
  empty_source,        // the mixture to add from has nothing in it
};

// A mixture as one call reads it; it stays valid whatever other threads do
// to the registry meanwhile.
using MixtureHandle = std::shared_ptr<const Mixture>;

RegistryStatus mixture_of(int identifier, MixtureHandle& out) noexcept;

// The same for a property call, without the cost of sharing the mixture:
// the predefined gases are constants, and a thread keeps the user mixture
// it read last in each of two places (a call may read two gases), until the
// registry changes. The pointer holds until this thread's next call with
// the same place; null, with the status, when the identifier names no gas
// with properties.
const Mixture* mixture_for_call(int identifier, int place, RegistryStatus& status) noexcept;

// The registry's functions. A new mixture has no name when name is empty,
// and nothing in it when kmol is null.
RegistryStatus new_mixture(std::string_view name, const Amounts* kmol, int& identifier) noexcept;
RegistryStatus identifier_of(std::string_view name, int& identifier) noexcept;
RegistryStatus add_gas(int identifier, int source, double kmol_of_source, int& components) noexcept;
RegistryStatus molar_mass_of(int identifier, double& kg_per_kmol) noexcept;
RegistryStatus delete_mixture(int identifier) noexcept;
int delete_user_mixtures() noexcept;  // how many were deleted
int registry_gases_count() noexcept;  // identifiers that name a gas, predefined ones included

// Names as gas specification texts resolve them: the predefined gases, the
// named user mixtures (a mixture with nothing in it names no gas) and the
// common names of the predefined gases (gas_names.h). identifier_of reads
// names the same way.
NameResolver registry_names() noexcept;

// The name of a predefined gas ("N2", "AIR"), or empty for another identifier.
std::string_view predefined_name(int identifier) noexcept;

// Changes whenever a named mixture changes, so that what a text meant can
// be kept until then.
unsigned long long names_generation() noexcept;

}  // namespace tulkvr6::gases
