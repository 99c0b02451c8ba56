// libFuzzer target for the gas specification parser. Each input is handed
// over as it is (not terminated, so AddressSanitizer sees any read past its
// end); the parser must either succeed with finite, non-negative amounts
// that sum to 1, or fail with a message that is terminated within its
// buffer, not empty, and printable ASCII.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "gases/gas_specification_text.h"

namespace {

using tulkvr6::gases::Amounts;
using tulkvr6::gases::kSpeciesCount;

// A few names of pure gases and two mixtures, as the registry would resolve
// them (the parser only sees what the resolver answers).
bool resolve(const void*, std::string_view name, Amounts& fractions, double& molar_mass) noexcept {
  struct Known {
    std::string_view name;
    std::size_t species;
    double molar_mass;
  };
  static constexpr Known kPure[] = {{"N2", 0, 28.014}, {"O2", 1, 31.998}, {"AR", 2, 39.95},
                                    {"CO2", 3, 44.009}, {"H2O", 4, 18.015}};
  fractions = {};
  for (const Known& k : kPure)
    if (name == k.name) {
      fractions[k.species] = 1;
      molar_mass = k.molar_mass;
      return true;
    }
  if (name == "AIR" || name == "FLUE") {
    const bool air = name == "AIR";
    fractions[0] = air ? 0.7808 : 0.74;
    fractions[1] = air ? 0.2095 : 0.04;
    fractions[2] = air ? 0.0093 : 0.01;
    fractions[3] = air ? 0.0004 : 0.09;
    fractions[4] = air ? 0.0 : 0.12;
    molar_mass = air ? 28.966 : 28.5;
    return true;
  }
  return false;
}

[[noreturn]] void fault(const char* what) {
  std::fprintf(stderr, "gas specification fuzzer: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tulkvr6::gases::SpecificationResult result =
      tulkvr6::gases::parse_specification(text, {resolve, nullptr});
  if (result.ok) {
    double sum = 0;
    for (std::size_t i = 0; i < kSpeciesCount; ++i) {
      const double n = result.kmol[i];
      if (!std::isfinite(n) || n < 0) fault("an amount is not finite and non-negative");
      sum += n;
    }
    if (!(std::fabs(sum - 1) <= 1e-12)) fault("the amounts do not sum to 1");
    return 0;
  }
  const std::size_t length = strnlen(result.message, sizeof result.message);
  if (length == sizeof result.message) fault("the message is not terminated in its buffer");
  if (length == 0) fault("a refusal without a message");
  for (std::size_t i = 0; i < length; ++i) {
    const unsigned char c = static_cast<unsigned char>(result.message[i]);
    if (c < 0x20 || c >= 0x7f) fault("the message holds an unprintable byte");
  }
  return 0;
}
