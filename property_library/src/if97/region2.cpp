// Region 2: superheated vapour, and the metastable-vapour equation used for
// supercooled vapour below the saturation line (p <= 10 MPa).
#include "if97/ideal_gas_gibbs.h"
#include "if97/if97.h"
#include "if97/property_formulas.h"
#include "if97/region2_coefficients.h"

namespace if97 {

State region2(double p, double T) {
  using namespace region2_data;
  const double pi = p / kReducingPressure;
  const double tau = kReducingTemperature / T;
  const GibbsDerivatives gamma =
      ideal_plus_residual_gibbs<kIdealTerms, kResidualTerms>(pi, tau, tau - kTauShift);
  return state_from_gibbs(p, T, kReducingPressure, tau, gamma);
}

State region2_metastable(double p, double T) {
  using namespace region2_data;
  const double pi = p / kReducingPressure;
  const double tau = kReducingTemperature / T;
  const GibbsDerivatives gamma =
      ideal_plus_residual_gibbs<kMetastableIdealTerms, kMetastableResidualTerms>(
          pi, tau, tau - kTauShift);
  return state_from_gibbs(p, T, kReducingPressure, tau, gamma);
}

}  // namespace if97
