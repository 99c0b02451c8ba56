// Transport properties of water and steam: the IAPWS 2008 release on the
// viscosity and the IAPWS 2011 release on the thermal conductivity, both in
// their forms for industrial use. Units of the releases: rho in kg/m^3, T in
// K, p in MPa, cp and cv in kJ/(kg K). These functions compute; the ranges
// of validity (in the *_coefficients.h headers) are checked by the entries.
#pragma once

namespace transport {

// Dynamic viscosity in Pa s, mu = mu0(T) mu1(T, rho) with the critical
// enhancement mu2 = 1, as the release allows for industrial use.
double viscosity(double rho, double T);

// The same in the releases' reduced quantities, mu / mu*, from
// r = T*/T, d = rho/rho* and sqrt(T/T*): the conductivity's enhancement has
// them at hand.
double reduced_viscosity(double r, double d, double sqrt_t);

// What the conductivity's critical enhancement takes from the equation of
// state at (rho, T): cp, cv and (drho/dp)_T in kg/m^3 per MPa.
struct ConductivityInputs {
  double rho;
  double T;
  double cp;
  double cv;
  double drho_dp_T;
};

// Thermal conductivity in W/(m K), lambda = lambda0 lambda1 + lambda2, with
// the viscosity of this library in the critical enhancement lambda2 and
// (drho/dp)_T at the reference temperature from the formulation's own
// density polynomials.
double thermal_conductivity(const ConductivityInputs& state);

}  // namespace transport
