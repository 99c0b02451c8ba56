// The IAPWS releases on properties of water beyond IF97, each in a source of
// its own, in the release's units: T in K, rho in kg/m^3, p in MPa,
// wavelength in µm. These functions compute (NaN where an equation has no
// value); the ranges of validity, in ranges/range_table.h from the
// constants of the *_coefficients.h headers, are the entries' to check.
#pragma once

namespace releases {

// Surface tension of water against its vapour, N/m (IAPWS R1-76, 2014
// revision); NaN above the critical temperature.
double surface_tension(double T);

// Static dielectric constant (relative permittivity), IAPWS R8-97.
double dielectric_constant(double rho, double T);

// Refractive index at a wavelength in µm, IAPWS R9-97.
double refractive_index(double rho, double T, double wavelength);

// Ionization constant pKw = -log10(Kw / (mol/kg)^2), IAPWS R11-24; defined
// down to rho = 0, the ideal gas.
double ionization_constant(double rho, double T);

// Melting pressure of ice Ih and sublimation pressure of ice Ih, MPa
// (IAPWS R14-08, 2011 revision).
double melting_pressure_ice_ih(double T);
double sublimation_pressure(double T);

}  // namespace releases
