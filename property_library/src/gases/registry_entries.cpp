// The registry's entries of gas_entries.h: new, named and deleted
// mixtures, and what is added to them; each refusal a code with its text.
#include "gases/gas_entries.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "constants/physical_constants.h"
#include "core/last_error.h"
#include "core/number_text.h"
#include "gases/gas_specification_text.h"
#include "gases/registry.h"

namespace tulkvr6::gases {
namespace {

// --- the registry's answers ---

// kmol is the amount an addition brought, for its refusals.
int registry_failure(RegistryStatus status, int id, int source = 0, double kmol = 0) noexcept {
  switch (status) {
    case RegistryStatus::ok: break;
    case RegistryStatus::unknown_identifier:
      report_error(ErrorCode::kUnknownMixture, "id = %d names no gas or mixture", id);
      break;
    case RegistryStatus::unknown_name:
      report_error(ErrorCode::kUnknownMixture, "no gas or mixture has that name");
      break;
    case RegistryStatus::empty_mixture:
      report_error(ErrorCode::kUnknownMixture, "mixture %d is empty", id);
      break;
    case RegistryStatus::predefined:
      report_error(ErrorCode::kRegistryRefused,
                   "id = %d is a predefined gas, which cannot be changed or deleted", id);
      break;
    case RegistryStatus::full:
      report_error(ErrorCode::kRegistryRefused,
                   "the registry is full: at most %zu user mixtures exist at a time", kMaxUserMixtures);
      break;
    case RegistryStatus::name_taken:
      report_error(ErrorCode::kRegistryRefused, "another gas or mixture has that name already");
      break;
    case RegistryStatus::bad_name:
      report_error(ErrorCode::kRegistryRefused,
                   "a mixture's name has 1 to %zu printable characters, without blanks, '=' or ';'",
                   kMaxMixtureNameLength);
      break;
    case RegistryStatus::bad_amount:
      report_error(ErrorCode::kInvalidArgument, "the amount added, %s kmol, is not positive and finite",
                   number_text(kmol).c_str());
      break;
    case RegistryStatus::amount_overflow:
      report_error(ErrorCode::kInvalidArgument,
                   "adding %s kmol to mixture %d would make its amount exceed the largest finite "
                   "number; the mixture stays as it was",
                   number_text(kmol).c_str(), id);
      break;
    case RegistryStatus::unknown_source:
      report_error(ErrorCode::kUnknownMixture, "id_source = %d names no gas or mixture", source);
      break;
    case RegistryStatus::empty_source:
      report_error(ErrorCode::kUnknownMixture,
                   "mixture %d is empty: there is nothing to add from it", source);
      break;
  }
  return -1;
}

bool text_given(const char* text) noexcept {
  if (text != nullptr) return true;
  report_error(ErrorCode::kInvalidArgument, "the text is missing (null)");
  return false;
}

int add_kmol(int id, int source, double kmol) noexcept {
  int components = 0;
  const RegistryStatus status = add_gas(id, source, kmol, components);
  return status == RegistryStatus::ok ? components : registry_failure(status, id, source, kmol);
}

}  // namespace

// --- the registry ---

int new_id() noexcept {
  int id = 0;
  const RegistryStatus status = new_mixture({}, nullptr, id);
  return status == RegistryStatus::ok ? id : registry_failure(status, 0);
}

int new_id_name(const char* name) noexcept {
  if (!text_given(name)) return -1;
  int id = 0;
  const std::string_view given(name, strnlen(name, kMaxMixtureNameLength + 1));
  const RegistryStatus status =
      given.empty() ? RegistryStatus::bad_name : new_mixture(given, nullptr, id);
  return status == RegistryStatus::ok ? id : registry_failure(status, 0);
}

int new_id_text(const char* text) noexcept {
  if (!text_given(text)) return -1;
  const SpecificationResult parsed = parse_specification(text, registry_names());
  if (!parsed.ok) {
    report_error(ErrorCode::kUnknownGas, "%s", parsed.message);
    return -1;
  }
  int id = 0;
  const RegistryStatus status = new_mixture({}, &parsed.kmol, id);
  return status == RegistryStatus::ok ? id : registry_failure(status, 0);
}

int id_of_name(const char* name) noexcept {
  if (!text_given(name)) return -1;
  int id = 0;
  const RegistryStatus status =
      identifier_of(std::string_view(name, strnlen(name, kMaxMixtureNameLength + 1)), id);
  return status == RegistryStatus::ok ? id : registry_failure(status, 0);
}

int add_gas_mass(int id, int source, double kg) noexcept {
  if (!std::isfinite(kg) || !(kg > 0)) {
    report_error(ErrorCode::kInvalidArgument, "mass = %s kg is not a positive finite mass",
                 number_text(kg).c_str());
    return -1;
  }
  double molar_mass = 0;
  switch (molar_mass_of(source, molar_mass)) {
    case RegistryStatus::ok: break;
    case RegistryStatus::empty_mixture: return registry_failure(RegistryStatus::empty_source, id, source);
    default: return registry_failure(RegistryStatus::unknown_source, id, source);
  }
  return add_kmol(id, source, kg / molar_mass);
}

int add_gas_volume(int id, int source, double m3) noexcept {
  if (!std::isfinite(m3) || !(m3 > 0)) {
    report_error(ErrorCode::kInvalidArgument, "volume = %s m^3 is not a positive finite volume",
                 number_text(m3).c_str());
    return -1;
  }
  // An ideal gas at 0 °C and 1.01325 bar: n = p V / (R T), p in kPa.
  // The factor first, so that no finite volume overflows on the way.
  constexpr double kKmolPerM3 =
      kReferencePressure * 100.0 / (constants::kMolarGasConstant * kReferenceTemperature);
  return add_kmol(id, source, m3 * kKmolPerM3);
}

int delete_gas_id(int id) noexcept {
  const RegistryStatus status = delete_mixture(id);
  return status == RegistryStatus::ok ? registry_gases_count() : registry_failure(status, id);
}

int delete_gases() noexcept {
  return delete_user_mixtures();
}

int gases_count() noexcept {
  return registry_gases_count();
}

}  // namespace tulkvr6::gases
