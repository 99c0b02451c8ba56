// The gas entries of the export table: properties of a gas or mixture named
// by an identifier or by a gas specification text, and the registry's
// functions. Temperatures in °C, pressures in bar, specific values per kg;
// functions of t alone are at 1.01325 bar. Each gas's temperature range is
// where all its components' data hold (code 1 outside it unless
// CHECKRANGEMODE is 0, which extrapolates the polynomials); T at or below
// 0 K, p not positive and non-finite inputs are code 3.
#pragma once

namespace tulkvr6::gases {

enum class GasProperty { CP, CV, H, S, U, V };

// The properties with entries of (p, t); the others have those of t alone.
constexpr bool has_pt_entry(GasProperty p) noexcept {
  return p == GasProperty::S || p == GasProperty::V;
}

// A property of t (at 1.01325 bar), and s, v of (p, t).
template <GasProperty P> double property_by_id_t(int id, double t) noexcept;
template <GasProperty P>
  requires(has_pt_entry(P))
double property_by_id_pt(int id, double p, double t) noexcept;
template <GasProperty P> double property_by_text_t(const char* gas, double t) noexcept;
template <GasProperty P>
  requires(has_pt_entry(P))
double property_by_text_pt(const char* gas, double p, double t) noexcept;

// The inverse functions: t from h, from s at 1.01325 bar, from (p, s); p from (t, s).
double t_by_id_h(int id, double h) noexcept;
double t_by_id_s(int id, double s) noexcept;
double t_by_id_ps(int id, double p, double s) noexcept;
double p_by_id_ts(int id, double t, double s) noexcept;
double t_by_text_h(const char* gas, double h) noexcept;
double t_by_text_s(const char* gas, double s) noexcept;
double t_by_text_ps(const char* gas, double p, double s) noexcept;
double p_by_text_ts(const char* gas, double t, double s) noexcept;

double molar_mass_by_id(int id) noexcept;
double gas_constant_by_id(int id) noexcept;
double molar_mass_by_text(const char* gas) noexcept;
double gas_constant_by_text(const char* gas) noexcept;

// Volume (mole) and mass fraction in the gas `id` of the gas looked for: of
// a pure gas, its fraction; of a mixture, the sum of the fractions of the
// species it contains.
double volume_fraction_by_ids(int id, int looked_for) noexcept;
double mass_fraction_by_ids(int id, int looked_for) noexcept;
double volume_fraction_by_texts(const char* gas, const char* looked_for) noexcept;
double mass_fraction_by_texts(const char* gas, const char* looked_for) noexcept;

// The registry (registry_entries.cpp; see registry.h for identifiers and bounds).
int new_id() noexcept;                       // a new empty mixture
int new_id_name(const char* name) noexcept;  // a new empty mixture with a name
int new_id_text(const char* gas) noexcept;   // a new mixture of 1 kmol of that gas
int id_of_name(const char* name) noexcept;
int add_gas_mass(int id, int source, double kg) noexcept;    // components in id afterwards
int add_gas_volume(int id, int source, double m3) noexcept;  // m^3 at 0 °C, 1.01325 bar
int delete_gas_id(int id) noexcept;          // gases and mixtures left, predefined included
int delete_gases() noexcept;                 // user mixtures deleted
int gases_count() noexcept;                  // gases and mixtures, predefined included

}  // namespace tulkvr6::gases
