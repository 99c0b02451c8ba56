// The backward equations of IF97 and of its supplementary releases, in the
// units of the releases: p in MPa, T in K, h in kJ/kg, s in kJ/(kg K),
// v in m^3/kg. Each gives its result directly, without iteration: its
// deviation from the forward equations is the release's permitted one (tens
// of millikelvins, parts per million), so a caller that needs the forward
// equations' own state refines from here. Like if97.h, these functions
// compute and nothing more: they check no range, choose no region (only,
// where a release splits one, its subregion), and touch no error state. Outside its range an equation still gives a number (or
// NaN where a root or a logarithm has none); the caller decides what is valid.
#pragma once

namespace if97 {

// Above 4 MPa, the isentrope that parts subregion 2b (above) from 2c (below)
// for T(p, s) and p(h, s), kJ/(kg K).
inline constexpr double kRegion2bcEntropy = 5.85;

// The critical entropy s_c, which parts subregion 3a (s <= s_c) from 3b for
// T(p, s), v(p, s) and p(h, s), kJ/(kg K).
inline constexpr double kRegion3abEntropy = 4.41202148223476;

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

// ---- Supplementary release: T(p, h), v(p, h), T(p, s), v(p, s) in region 3 ----

// The boundary between subregions 3a and 3b in (p, h), near the critical
// isentrope; 3a lies at h <= h_3ab(p).
double b3ab_enthalpy(double p);  // kJ/kg

double region3a_temperature_ph(double p, double h);
double region3b_temperature_ph(double p, double h);
double region3a_specific_volume_ph(double p, double h);
double region3b_specific_volume_ph(double p, double h);
double region3a_temperature_ps(double p, double s);
double region3b_temperature_ps(double p, double s);
double region3a_specific_volume_ps(double p, double s);
double region3b_specific_volume_ps(double p, double s);

// 1 (3a) or 2 (3b): by h_3ab(p) for (p, h), by s_c for (p, s).
int region3_subregion_ph(double p, double h);
int region3_subregion_ps(double p, double s);

// Region 3 by the equation of the subregion above.
double region3_temperature_ph(double p, double h);
double region3_specific_volume_ph(double p, double h);
double region3_temperature_ps(double p, double s);
double region3_specific_volume_ps(double p, double s);

// The saturation pressure of region 3 (623.15 K <= T <= 647.096 K) from the
// enthalpy or the entropy of either saturated phase: the border of the
// two-phase region in (h, p) and (s, p), MPa; for h'(623.15 K) <= h <=
// h''(623.15 K) (1670.858 to 2563.592 kJ/kg) and s'(623.15 K) <= s <=
// s''(623.15 K).
double region3_saturation_pressure_h(double h);
double region3_saturation_pressure_s(double s);

// ---- Supplementary release: p(h, s) in region 3, the boundary equations
// of the (h, s) diagram, and T_sat(h, s) ----

// Entropies that bound the equations below, as the release prints them
// (each is a state of the forward equations), kJ/(kg K).
inline constexpr double kSaturatedLiquidEntropyAt273 = -1.545495919e-4;  // s'(273.15 K)
inline constexpr double kSaturatedLiquidEntropyAt623 = 3.778281340;  // s'(623.15 K): h'_1 | h'_3a
inline constexpr double kSaturatedVapourEntropyAt623 = 5.210887825;  // s''(623.15 K)
inline constexpr double kSaturatedVapourEntropyAt273 = 9.155759395;  // s''(273.15 K)
inline constexpr double kB13MinEntropy = 3.397782955;  // s_1(100 MPa, 623.15 K)
// The highest enthalpy of h''_2ab(s) below (near s = 6.1757 kJ/(kg K),
// about 236 °C), rounded up, kJ/kg: a state above it lies above the line at
// every entropy of that equation.
inline constexpr double kSaturatedVapourMaxEnthalpy2ab = 2803.29;

double region3a_pressure_hs(double h, double s);
double region3b_pressure_hs(double h, double s);
// 1 (3a, s <= s_c) or 2 (3b).
int region3_subregion_hs(double s);
double region3_pressure_hs(double h, double s);

// The saturated-liquid line h'(s): h'_1(s) from s'(273.15 K) to s'(623.15 K),
// h'_3a(s) from there to s_c; saturated_liquid_enthalpy_s chooses by s.
double saturated_liquid_enthalpy_region1_s(double s);
double saturated_liquid_enthalpy_region3a_s(double s);
double saturated_liquid_enthalpy_s(double s);

// The saturated-vapour line h''(s): h''_2c3b(s) from s_c to 5.85 kJ/(kg K),
// h''_2ab(s) from there to s''(273.15 K); saturated_vapour_enthalpy_s
// chooses by s.
double saturated_vapour_enthalpy_2c3b_s(double s);
double saturated_vapour_enthalpy_2ab_s(double s);
double saturated_vapour_enthalpy_s(double s);

// The boundary between regions 1 and 3 (the 623.15 K isotherm) in (h, s),
// from s_B13min to s'(623.15 K), kJ/kg.
double b13_enthalpy(double s);

// The temperature on the boundary between regions 2 and 3 at the (h, s) of
// a state near it, K: which side the state lies on follows from comparing
// its region-2 pressure region2_pressure_hs(h, s) with
// b23_pressure(b23_temperature_hs(h, s)).
double b23_temperature_hs(double h, double s);

// The saturation temperature of a two-phase state from (h, s), for
// s''(623.15 K) <= s <= s''(273.15 K), K.
double saturation_temperature_hs(double h, double s);

}  // namespace if97
