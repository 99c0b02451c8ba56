#include "gases/gas_specification_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/quoted_text.h"

namespace tulkvr6::gases {
namespace {

bool is_blank(char c) noexcept { return c == ' ' || c == '\t'; }

SpecificationResult refuse(const char* why, std::string_view part) noexcept {
  SpecificationResult result;
  std::snprintf(result.message, sizeof result.message, "%s: \"%s\"", why, quoted_text(part).c_str());
  return result;
}

// The text without blanks, upper-cased, into a bounded buffer; false when
// it does not fit.
bool squeezed(std::string_view text, char* out, std::size_t capacity, std::size_t& length) noexcept {
  length = 0;
  for (char c : text) {
    if (is_blank(c)) continue;
    if (length + 1 >= capacity) return false;
    out[length++] = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return true;
}

// A plain decimal number: digits, optionally '.', digits (at least one digit
// in all), optionally E, an optional sign, digits.
bool is_plain_decimal(std::string_view s) noexcept {
  std::size_t i = 0, digits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && s[i] == 'E') {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exponent_digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  return i == s.size();
}

}  // namespace

SpecificationResult parse_specification(std::string_view text, const NameResolver& names) noexcept {
  // One part's name and fraction; the whole squeezed text lives in a
  // bounded buffer, so a text too long to be a mixture of the known gases
  // is refused before any parsing.
  constexpr std::size_t kCapacity = 4096;
  char buffer[kCapacity];
  std::size_t length = 0;
  if (!squeezed(text, buffer, kCapacity, length))
    return refuse("the gas specification is too long (more than 4095 characters without blanks)",
                  text);
  std::string_view rest(buffer, length);
  if (rest.empty()) return refuse("the gas specification is empty", text);

  bool by_mass = false;
  if (rest.starts_with("MASS;")) {
    by_mass = true;
    rest.remove_prefix(5);
  }

  SpecificationResult result;
  Amounts fractions{};
  double sum = 0;

  // One name alone: the gas itself.
  if (rest.find('=') == std::string_view::npos && rest.find(';') == std::string_view::npos &&
      !by_mass) {
    double molar_mass = 0;
    if (rest.size() > kMaxNameLength || !names.resolve(names.context, rest, fractions, molar_mass))
      return refuse("the gas specification names no known gas", text);
    result.ok = true;
    result.kmol = fractions;
    return result;
  }

  while (true) {
    const std::size_t end = rest.find(';');
    const std::string_view part = rest.substr(0, end);
    const std::size_t equals = part.find('=');
    if (equals == std::string_view::npos)
      return refuse("a part of the gas specification is not NAME=FRACTION", part);
    const std::string_view name = part.substr(0, equals);
    const std::string_view number = part.substr(equals + 1);
    Amounts composition{};
    double molar_mass = 0;
    if (name.empty() || name.size() > kMaxNameLength ||
        !names.resolve(names.context, name, composition, molar_mass))
      return refuse("the gas specification names no known gas in the part", part);
    double fraction = 0;
    if (!is_plain_decimal(number) ||
        std::from_chars(number.data(), number.data() + number.size(), fraction).ec != std::errc{} ||
        !std::isfinite(fraction))
      return refuse("the fraction is not a finite non-negative decimal number in the part", part);
    // Mass fractions become amounts of substance through the molar mass.
    const double kmol = by_mass ? fraction / molar_mass : fraction;
    for (std::size_t i = 0; i < kSpeciesCount; ++i) fractions[i] += kmol * composition[i];
    sum += kmol;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  if (!(sum > 0) || !std::isfinite(sum))
    return refuse("the fractions of the gas specification do not have a positive finite sum", text);
  for (double& n : fractions) n /= sum;
  result.ok = true;
  result.kmol = fractions;
  return result;
}

}  // namespace tulkvr6::gases
