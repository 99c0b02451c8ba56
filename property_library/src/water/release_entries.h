// Entries of the IAPWS releases beside IF97 (surface tension, dielectric
// constant, refractive index, ionization constant, melting and sublimation
// pressure), of the auxiliary equations for saturated densities and of the
// boundary equations h'(s), h''(s) of the saturation line. Library
// units; NaN with the error set on failure. The (p, t) forms take the density
// from IF97, in the region found.
#pragma once

namespace tulkvr6::water {

double surface_tension_at(double t) noexcept;                        // SURFTENT: N/m
double dielectric_constant_pt(double p, double t) noexcept;          // DCPT
double dielectric_constant_rt(double rho, double t) noexcept;        // DCRT
double refractive_index_ptl(double p, double t, double wavelength) noexcept;    // RIPTL
double refractive_index_rtl(double rho, double t, double wavelength) noexcept;  // RIRTL
double ionization_constant_pt(double p, double t) noexcept;          // PKWPT
double ionization_constant_rt(double rho, double t) noexcept;        // PKWRT
double melting_pressure_ice_ih_at(double t) noexcept;                // PMELTIT: bar
double sublimation_pressure_at(double t) noexcept;                   // PSUBT: bar
double saturated_liquid_density_estimate_at(double t) noexcept;      // ROUGHRSWT: kg/m^3
double saturated_vapour_density_estimate_at(double t) noexcept;      // ROUGHRSST: kg/m^3
double saturated_liquid_enthalpy_estimate_at(double s) noexcept;     // ROUGHHSWS: h'(s), kJ/kg
double saturated_vapour_enthalpy_estimate_at(double s) noexcept;     // ROUGHHSSS: h''(s), kJ/kg

}  // namespace tulkvr6::water
