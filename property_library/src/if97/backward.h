// The backward equations of IF97 and of its supplementary releases, in the
// units of the releases: p in MPa, T in K, h in kJ/kg, s in kJ/(kg K),
// v in m^3/kg. Each gives its result directly, without iteration: its
// deviation from the forward equations is the release's permitted one (tens
// of millikelvins, parts per million), so a caller that needs the forward
// equations' own state refines from here. Like if97.h, these functions
// compute and nothing more: they check no range, choose no region, and touch
// no error state. Outside its range an equation still gives a number (or
// NaN where a root or a logarithm has none); the caller decides what is valid.
#pragma once

namespace if97 {

// Above 4 MPa, the isentrope that parts subregion 2b (above) from 2c (below)
// for T(p, s) and p(h, s), kJ/(kg K).
inline constexpr double kRegion2bcEntropy = 5.85;

// ---- IF97: T(p, h) and T(p, s) in regions 1 and 2 ----

double region1_temperature_ph(double p, double h);
double region1_temperature_ps(double p, double s);

// Subregions 2a, 2b and 2c, each by its own equation wherever (p, h) or
// (p, s) lies; the qualifiers 2A, 2B and 2C of the entries take these.
double region2a_temperature_ph(double p, double h);
double region2b_temperature_ph(double p, double h);
double region2c_temperature_ph(double p, double h);
double region2a_temperature_ps(double p, double s);
double region2b_temperature_ps(double p, double s);
double region2c_temperature_ps(double p, double s);

// The subregion of region 2 that a state of region 2 lies in, numbered as
// region2_subregion(p, T) numbers them: 1 (2a, p <= 4 MPa), 2 (2b), 3 (2c).
// Above 4 MPa, (p, h) is 2c below the B2bc line (h < b2bc_enthalpy(p)) and
// (p, s) is 2c below the isentrope s = 5.85 kJ/(kg K).
int region2_subregion_ph(double p, double h);
int region2_subregion_ps(double p, double s);

// Region 2 by the equation of the subregion above.
double region2_temperature_ph(double p, double h);
double region2_temperature_ps(double p, double s);

// ---- Supplementary release: p(h, s) in regions 1 and 2 ----

double region1_pressure_hs(double h, double s);

// The 4 MPa isobar in (h, s), the boundary between subregions 2a and 2b.
double b2ab_enthalpy(double s);  // kJ/kg

double region2a_pressure_hs(double h, double s);
double region2b_pressure_hs(double h, double s);
double region2c_pressure_hs(double h, double s);

// 1 (2a) up to h_2ab(s); above it 2 (2b) from s = 5.85 kJ/(kg K) up and
// 3 (2c) below.
int region2_subregion_hs(double h, double s);
double region2_pressure_hs(double h, double s);

}  // namespace if97
