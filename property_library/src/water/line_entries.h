// Entries on the saturation line and the IF97 boundaries, and region 3 from
// a given start density. Library units; NaN with the error set on failure.
#pragma once

namespace tulkvr6::water {

double saturation_pressure_at(double t) noexcept;     // PST: bar
double saturation_temperature_at(double p) noexcept;  // TSP: °C
double latent_heat_at(double t) noexcept;             // RST: h'' - h', kJ/kg
double saturation_slope_at(double t) noexcept;        // DPDTST: dp_s/dt, bar/K
double b23_pressure_at(double t) noexcept;            // P23T: bar
double b23_temperature_at(double p) noexcept;         // T23P: °C
double b2bc_enthalpy_at(double p) noexcept;           // H2B2CP: kJ/kg
double b2bc_pressure_at(double h) noexcept;           // P2B2CH: bar
double region3_density_from(double p, double t, double r0) noexcept;  // R3PTR0: kg/m^3

}  // namespace tulkvr6::water
