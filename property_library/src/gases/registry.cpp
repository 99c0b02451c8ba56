#include "gases/registry.h"
#include "gases/registry_testing.h"
#include "gases/writer_preferring_lock.h"

#include <array>
#include <atomic>
#include <cctype>
#include <cmath>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <limits>
#include <string>

#include "gases/gas_names.h"

namespace tulkvr6::gases {
namespace {

struct UserMixture {
  std::string name;  // upper case; empty for a mixture without a name
  Amounts kmol{};
  MixtureHandle mixture;  // null while nothing is in it
};

// Where a predefined identifier's gas sits in the tables below.
constexpr std::size_t slot(int identifier) noexcept {
  return static_cast<std::size_t>(identifier - 1);
}

struct Predefined {
  std::array<std::string_view, kPredefinedCount> names{};
  std::array<Amounts, kPredefinedCount> mole_fractions{};
  std::array<MixtureHandle, kPredefinedCount> mixtures{};
};

const Predefined& predefined() noexcept {
  static const Predefined table = [] {
    Predefined p;
    const auto species = species_table();
    for (std::size_t i = 0; i + 1 < kPredefinedCount; ++i) {
      p.names[i] = species[i].name;
      p.mole_fractions[i][i] = 1.0;
    }
    p.names[slot(kAirIdentifier)] = "AIR";
    Amounts& air = p.mole_fractions[slot(kAirIdentifier)];
    const std::pair<const char*, double> dry_air[] = {
        {"N2", 0.7808}, {"O2", 0.2095}, {"AR", 0.0093}, {"CO2", 0.0004}};
    for (const auto& [name, x] : dry_air)
      air[static_cast<std::size_t>(find_species(name) - species.data())] = x;
    for (std::size_t i = 0; i < kPredefinedCount; ++i)
      p.mixtures[i] = std::make_shared<const Mixture>(mixture_of_amounts(p.mole_fractions[i]));
    return p;
  }();
  return table;
}

bool is_predefined(int identifier) noexcept {
  return identifier >= 1 && identifier <= static_cast<int>(kPredefinedCount);
}

constexpr int kFirstUserIdentifier = static_cast<int>(kPredefinedCount) + 1;

// The user mixtures, behind one reader/writer lock: property calls read,
// registry calls write. No reader holds it while taking it again.
struct UserRegistry {
  WriterPreferringLock lock;
  std::map<int, UserMixture> mixtures;
  int next_identifier = kFirstUserIdentifier;
};

UserRegistry& users() noexcept {
  static UserRegistry registry;
  return registry;
}

std::atomic<unsigned long long> generation{0};

// Under the exclusive lock: the identifier after `identifier`, from the
// largest int back to the first user identifier.
int following(int identifier) noexcept {
  return identifier == std::numeric_limits<int>::max() ? kFirstUserIdentifier : identifier + 1;
}

// Under the exclusive lock, with fewer than kMaxUserMixtures alive: the next
// identifier in the cycle that names nothing. At most kMaxUserMixtures are
// skipped.
int hand_out_identifier(UserRegistry& registry) noexcept {
  int identifier = registry.next_identifier;
  while (registry.mixtures.contains(identifier)) identifier = following(identifier);
  registry.next_identifier = following(identifier);
  return identifier;
}

std::string upper(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool acceptable_name(std::string_view name) noexcept {
  if (name.empty() || name.size() > kMaxMixtureNameLength) return false;
  for (char c : name) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u >= 0x7f || c == '=' || c == ';') return false;
  }
  return true;
}

// The predefined gas of a name, 0 for none; needs no lock.
int find_predefined(std::string_view upper_name) noexcept {
  const Predefined& p = predefined();
  for (std::size_t i = 0; i < kPredefinedCount; ++i)
    if (p.names[i] == upper_name) return static_cast<int>(i) + 1;
  return 0;
}

// Under the lock, shared or exclusive: the identifier a name has.
int find_name(const UserRegistry& registry, std::string_view upper_name) noexcept {
  if (const int identifier = find_predefined(upper_name)) return identifier;
  for (const auto& [identifier, mixture] : registry.mixtures)
    if (!mixture.name.empty() && mixture.name == upper_name) return identifier;
  return 0;
}

// What a name looks up: a gas or mixture of that name, else the predefined
// gas of that common name. A new mixture's name is checked against names
// alone, so every name a mixture could take before it still can.
int find_gas(const UserRegistry& registry, std::string_view upper_name) noexcept {
  if (const int identifier = find_name(registry, upper_name)) return identifier;
  const std::string_view formula = formula_of_common_name(upper_name);
  return formula.empty() ? 0 : find_name(registry, formula);
}

// Mole fractions (summing to 1) and molar mass of what an identifier names,
// under the lock.
RegistryStatus composition_of(const UserRegistry& registry, int identifier, Amounts& fractions,
                              double& molar_mass) noexcept {
  if (is_predefined(identifier)) {
    fractions = predefined().mole_fractions[slot(identifier)];
    molar_mass = predefined().mixtures[slot(identifier)]->molar_mass;
    return RegistryStatus::ok;
  }
  const auto found = registry.mixtures.find(identifier);
  if (found == registry.mixtures.end()) return RegistryStatus::unknown_identifier;
  if (!found->second.mixture) return RegistryStatus::empty_mixture;
  double total = 0;
  for (double n : found->second.kmol) total += n;
  for (std::size_t i = 0; i < kSpeciesCount; ++i) fractions[i] = found->second.kmol[i] / total;
  molar_mass = found->second.mixture->molar_mass;
  return RegistryStatus::ok;
}

bool resolve_name(const void*, std::string_view upper_name, Amounts& fractions,
                  double& molar_mass) noexcept {
  UserRegistry& registry = users();
  // A predefined gas's name means that gas whatever mixtures exist, and its
  // composition never changes: no lock, which every thread parsing texts
  // would otherwise take for each name.
  if (const int identifier = find_predefined(upper_name)) {
    return composition_of(registry, identifier, fractions, molar_mass) == RegistryStatus::ok;
  }
  std::shared_lock guard(registry.lock);
  const int identifier = find_gas(registry, upper_name);
  return identifier != 0 &&
         composition_of(registry, identifier, fractions, molar_mass) == RegistryStatus::ok;
}

}  // namespace

RegistryStatus mixture_of(int identifier, MixtureHandle& out) noexcept {
  if (is_predefined(identifier)) {
    out = predefined().mixtures[slot(identifier)];
    return RegistryStatus::ok;
  }
  UserRegistry& registry = users();
  std::shared_lock guard(registry.lock);
  const auto found = registry.mixtures.find(identifier);
  if (found == registry.mixtures.end()) return RegistryStatus::unknown_identifier;
  if (!found->second.mixture) return RegistryStatus::empty_mixture;
  out = found->second.mixture;
  return RegistryStatus::ok;
}

namespace {

// A thread's last user mixtures, one per place, with the registry's
// generation they were read in.
struct KeptMixture {
  unsigned long long generation = 0;
  int identifier = 0;
  MixtureHandle mixture;
};
thread_local std::array<KeptMixture, 2> kept_mixtures;

}  // namespace

const Mixture* mixture_for_call(int identifier, int place, RegistryStatus& status) noexcept {
  status = RegistryStatus::ok;
  if (is_predefined(identifier)) return predefined().mixtures[slot(identifier)].get();
  KeptMixture& kept = kept_mixtures[place == 0 ? 0 : 1];
  const unsigned long long now = generation.load(std::memory_order_acquire);
  if (kept.mixture && kept.identifier == identifier && kept.generation == now)
    return kept.mixture.get();
  MixtureHandle found;
  status = mixture_of(identifier, found);
  if (status != RegistryStatus::ok) return nullptr;
  kept = {now, identifier, std::move(found)};
  return kept.mixture.get();
}

RegistryStatus new_mixture(std::string_view name, const Amounts* kmol, int& identifier) noexcept {
  try {
    // A name must be one that a specification text can use.
    if (!name.empty() && !acceptable_name(name)) return RegistryStatus::bad_name;
    UserMixture mixture;
    mixture.name = upper(name);
    if (kmol != nullptr) {
      mixture.kmol = *kmol;
      mixture.mixture = std::make_shared<const Mixture>(mixture_of_amounts(*kmol));
    }
    UserRegistry& registry = users();
    std::unique_lock guard(registry.lock);
    if (!mixture.name.empty() && find_name(registry, mixture.name) != 0)
      return RegistryStatus::name_taken;
    if (registry.mixtures.size() >= kMaxUserMixtures) return RegistryStatus::full;
    identifier = hand_out_identifier(registry);
    registry.mixtures.emplace(identifier, std::move(mixture));
    generation.fetch_add(1, std::memory_order_release);
    return RegistryStatus::ok;
  } catch (...) {
    return RegistryStatus::full;  // no memory for one more
  }
}

RegistryStatus identifier_of(std::string_view name, int& identifier) noexcept {
  try {
    UserRegistry& registry = users();
    const std::string upper_name = upper(name);
    std::shared_lock guard(registry.lock);
    identifier = find_gas(registry, upper_name);
    return identifier != 0 ? RegistryStatus::ok : RegistryStatus::unknown_name;
  } catch (...) {
    return RegistryStatus::unknown_name;
  }
}

RegistryStatus add_gas(int identifier, int source, double kmol_of_source, int& components) noexcept {
  if (!std::isfinite(kmol_of_source) || !(kmol_of_source > 0)) return RegistryStatus::bad_amount;
  try {
    UserRegistry& registry = users();
    std::unique_lock guard(registry.lock);
    if (is_predefined(identifier)) return RegistryStatus::predefined;
    const auto target = registry.mixtures.find(identifier);
    if (target == registry.mixtures.end()) return RegistryStatus::unknown_identifier;
    Amounts fractions{};
    double molar_mass = 0;
    switch (composition_of(registry, source, fractions, molar_mass)) {
      case RegistryStatus::ok: break;
      case RegistryStatus::empty_mixture: return RegistryStatus::empty_source;
      default: return RegistryStatus::unknown_source;
    }
    Amounts kmol = target->second.kmol;
    double total = 0;
    for (std::size_t i = 0; i < kSpeciesCount; ++i) {
      kmol[i] += kmol_of_source * fractions[i];
      total += kmol[i];
    }
    if (!std::isfinite(total)) return RegistryStatus::amount_overflow;
    auto mixture = std::make_shared<const Mixture>(mixture_of_amounts(kmol));
    target->second.kmol = kmol;
    target->second.mixture = std::move(mixture);
    components = static_cast<int>(target->second.mixture->count);
    generation.fetch_add(1, std::memory_order_release);
    return RegistryStatus::ok;
  } catch (...) {
    return RegistryStatus::full;
  }
}

RegistryStatus molar_mass_of(int identifier, double& kg_per_kmol) noexcept {
  MixtureHandle mixture;
  const RegistryStatus status = mixture_of(identifier, mixture);
  if (status == RegistryStatus::ok) kg_per_kmol = mixture->molar_mass;
  return status;
}

RegistryStatus delete_mixture(int identifier) noexcept {
  if (is_predefined(identifier)) return RegistryStatus::predefined;
  UserRegistry& registry = users();
  std::unique_lock guard(registry.lock);
  if (registry.mixtures.erase(identifier) == 0) return RegistryStatus::unknown_identifier;
  generation.fetch_add(1, std::memory_order_release);
  return RegistryStatus::ok;
}

int delete_user_mixtures() noexcept {
  UserRegistry& registry = users();
  std::unique_lock guard(registry.lock);
  const int deleted = static_cast<int>(registry.mixtures.size());
  registry.mixtures.clear();
  generation.fetch_add(1, std::memory_order_release);
  return deleted;
}

int registry_gases_count() noexcept {
  UserRegistry& registry = users();
  std::shared_lock guard(registry.lock);
  return static_cast<int>(kPredefinedCount + registry.mixtures.size());
}

void start_identifiers_at(int identifier) noexcept {
  UserRegistry& registry = users();
  std::unique_lock guard(registry.lock);
  registry.next_identifier = identifier;
}

NameResolver registry_names() noexcept { return {&resolve_name, nullptr}; }

std::string_view predefined_name(int identifier) noexcept {
  return is_predefined(identifier) ? predefined().names[slot(identifier)] : std::string_view();
}

unsigned long long names_generation() noexcept {
  return generation.load(std::memory_order_acquire);
}

}  // namespace tulkvr6::gases
