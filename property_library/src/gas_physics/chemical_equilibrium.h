// A gas mixture in chemical equilibrium at (T, p) among all the species of
// the data that its elements can form, the amount of every element kept.
// The equilibrium minimises the Gibbs energy of the ideal mixture; it is
// found by Newton's method on the element potentials and the total amount
// (each species then follows from its Gibbs energy and the potentials), with
// steps limited so that no major species changes by more than a factor e^2
// at a time and no trace species grows past 1e-4 in one step.
//
// Properties are per kg and measured from the same zero as the frozen
// mixture's: the given composition at 0 °C and 1.01325 bar has h = 0 and s
// equal to its mixing term, so where the equilibrium keeps the given
// composition both agree, and where it does not, h holds the heat of the
// reactions. cp and cv are the equilibrium derivatives: they include the
// shift of the composition with T (and, for cv, with p).
#pragma once

#include <array>

#include "gas_physics/mixture.h"

namespace tulkvr6::gases {

struct EquilibriumState {
  std::array<double, kSpeciesCount> mole_fraction{};  // species_table() order
  double kmol_per_kg = 0;   // of the equilibrium mixture
  double molar_mass = 0;    // kg/kmol
  double gas_constant = 0;  // kJ/(kg K)
  double h = 0, u = 0;      // kJ/kg
  double s = 0;             // kJ/(kg K)
  double cp = 0, cv = 0;    // kJ/(kg K)
  double v = 0;             // m^3/kg
  double expansion = 0;     // (d ln v / d ln T) at constant p
  int steps = 0;            // Newton steps the composition took
};

// Where the equilibrium's species all have data, K: the intersection of the
// ranges of every species the mixture's elements can form.
void equilibrium_range(const Mixture& given, double& t_low, double& t_high) noexcept;

// The equilibrium of `given` at T in K and p in bar, refined until no
// species' amount changes by more than `tolerance` (relative to the total)
// in a step (clamped to 1e-14 .. 1e-6), at most `max_steps` Newton steps. False when it did not
// converge (then `state` is not to be used).
bool chemical_equilibrium(const Mixture& given, double T, double p_bar, double tolerance,
                          int max_steps, EquilibriumState& state) noexcept;

// The same, answered from the last few equilibria this thread computed when
// one had exactly these inputs (the result is the same bits either way).
bool kept_equilibrium(const Mixture& given, double T, double p_bar, double tolerance,
                      int max_steps, EquilibriumState& state) noexcept;

}  // namespace tulkvr6::gases
