// Every ordinal of the export table, once: the entry of each function of
// the catalog (whose row gives the ordinal, the name and the calling form),
// and the last-error text, which no function of its own calls. The rows of
// the regular shapes come from the catalog (regular_rows.h); the rows below
// are those whose entry the catalog's codes do not name.
// export_table.cpp checks the whole list at compile time (every catalog row
// once, no ordinal twice, all within the table, each entry of its form's C
// type) and builds the table from it.
#pragma once

#include <array>
#include <cstddef>

#include "core/settings_entries.h"
#include "exports/catalog_rows.h"
#include "exports/export_row.h"
#include "exports/regular_rows.h"
#include "gases/gas_entries.h"
#include "water/area_entries.h"
#include "water/derivative_set_entries.h"
#include "water/expansion_entries.h"
#include "water/line_entries.h"
#include "water/pair_entries.h"
#include "water/property_entries.h"
#include "water/release_entries.h"

namespace tulkvr6 {

namespace export_rows {
using namespace water;
using F = Function;
using Eq = water::Equation;
using P = water::Property;
using G = gases::GasProperty;
using Qy = water::Quantity;
using Qu = water::Qualifier;

inline constexpr ExportRow kWrittenRows[] = {
    // Two inputs
    entry<F::kvrTHERMCONDRT, &by_rho_t_found<P::THERMCOND>>(),
    entry<F::kvrDYNVISRT, &viscosity_rho_t>(),
    entry<F::kvrR3PT, &by_pt<P::D, Eq::region3>>(),
    entry<F::kvrTB23HS, &b23_temperature_hs_at>(),
    entry<F::kvrPB23HS, &b23_pressure_hs_at>(),
    entry<F::kvrTSHS, &saturation_temperature_hs>(),
    entry<F::kvrT3RH, &by_rho_h_3<P::T>>(),
    entry<F::kvrXHS, &vapour_fraction_hs>(),
    entry<F::kvrXPH, &vapour_fraction_p_given<Qy::h>>(),
    entry<F::kvrXPS, &vapour_fraction_p_given<Qy::s>>(),
    entry<F::kvrPKWRT, &ionization_constant_rt>(),
    entry<F::kvrDCRT, &dielectric_constant_rt>(),
    entry<F::kvrPKWPT, &ionization_constant_pt>(),
    entry<F::kvrDCPT, &dielectric_constant_pt>(),
    // One input
    entry<F::kvrSURFTENT, &surface_tension_at>(),
    entry<F::kvrP23T, &b23_pressure_at>(),
    entry<F::kvrT23P, &b23_temperature_at>(),
    entry<F::kvrP2B2CH, &b2bc_pressure_at>(),
    entry<F::kvrH2B2CP, &b2bc_enthalpy_at>(),
    entry<F::kvrPST, &saturation_pressure_at>(),
    entry<F::kvrDPDTST, &saturation_slope_at>(),
    entry<F::kvrTSP, &saturation_temperature_at>(),
    entry<F::kvrRST, &latent_heat_at>(),
    entry<F::kvrROUGHRSST, &saturated_vapour_density_estimate_at>(),
    entry<F::kvrROUGHRSWT, &saturated_liquid_density_estimate_at>(),
    entry<F::kvrROUGHHSSS, &saturated_vapour_enthalpy_estimate_at>(),
    entry<F::kvrROUGHHSWS, &saturated_liquid_enthalpy_estimate_at>(),
    entry<F::kvrHB13S, &b13_enthalpy_at>(),
    entry<F::kvrPSUBT, &sublimation_pressure_at>(),
    entry<F::kvrPMELTIT, &melting_pressure_ice_ih_at>(),
    // Three inputs
    entry<F::kvrR3PTR0, &region3_density_from>(),
    entry<F::kvrRIRTL, &refractive_index_rtl>(),
    entry<F::kvrRIPTL, &refractive_index_ptl>(),
    // Expansion and compression
    entry<F::kvrXEXPANSIONPTXPEFF, &expansion_ptx<&fraction_of>>(),
    entry<F::kvrXEXPANSIONPTPEFF, &expansion_pt<&fraction_of>>(),
    // Integer codes of (p, t) and of backward pairs
    entry<F::kvrWATERSTATEAREA, &water_state_area>(),
    entry<F::kvrWATERSTATEAREA2, &water_state_area2>(),
    entry<F::kvrWATERSTATEAREAPH, &area_p_given<Qy::h>>(),
    entry<F::kvrWATERSTATEAREAPS, &area_p_given<Qy::s>>(),
    entry<F::kvrPHASESTATEPT, &phase_state_pt>(),
    entry<F::kvrWATERSTATEAREAHS, &area_hs>(),
    // Two results through pointers
    entry<F::kvrRT3HS, &density_temperature_3hs>(),
    entry<F::kvrPT1RH, &pressure_temperature_rho_h<Qu::region1>>(),
    entry<F::kvrPT2RH, &pressure_temperature_rho_h<Qu::region2>>(),
    entry<F::kvrPT5RH, &pressure_temperature_rho_h<Qu::region5>>(),
    entry<F::kvrTXSHS, &temperature_fraction_hs>(),
    // Property sets with derivatives
    entry<F::kvrVUSHCVWDERPT3RT, &property_set_rho_t>(),
    entry<F::kvrVUSHCVWDERPTSWT, &property_set_saturated<Phase::liquid>>(),
    entry<F::kvrVUSHCVWDERPTSST, &property_set_saturated<Phase::vapour>>(),
    // Gas registry
    entry<F::kvrgIDNAME, &gases::id_of_name>(),
    entry<F::kvrgNEWID, &gases::new_id>(),
    entry<F::kvrgNEWIDNAME, &gases::new_id_name>(),
    entry<F::kvrgNEWIDGS, &gases::new_id_text>(),
    entry<F::kvrgDELETEGASID, &gases::delete_gas_id>(),
    entry<F::kvrgDELETEGASES, &gases::delete_gases>(),
    entry<F::kvrgGASESCOUNT, &gases::gases_count>(),
    entry<F::kvrgADDGASM, &gases::add_gas_mass>(),
    entry<F::kvrgADDGASV, &gases::add_gas_volume>(),
    // Gases by identifier
    entry<F::kvrgCPIDT, &gases::property_by_id_t<G::CP>>(),
    entry<F::kvrgHIDT, &gases::property_by_id_t<G::H>>(),
    entry<F::kvrgSIDT, &gases::property_by_id_t<G::S>>(),
    entry<F::kvrgSIDPT, &gases::property_by_id_pt<G::S>>(),
    entry<F::kvrgCVIDT, &gases::property_by_id_t<G::CV>>(),
    entry<F::kvrgUIDT, &gases::property_by_id_t<G::U>>(),
    entry<F::kvrgMMID, &gases::molar_mass_by_id>(),
    entry<F::kvrgGCID, &gases::gas_constant_by_id>(),
    entry<F::kvrgVIDT, &gases::property_by_id_t<G::V>>(),
    entry<F::kvrgVIDPT, &gases::property_by_id_pt<G::V>>(),
    entry<F::kvrgTIDH, &gases::t_by_id_h>(),
    entry<F::kvrgTIDS, &gases::t_by_id_s>(),
    entry<F::kvrgTIDPS, &gases::t_by_id_ps>(),
    entry<F::kvrgPIDTS, &gases::p_by_id_ts>(),
    entry<F::kvrgVFIDID, &gases::volume_fraction_by_ids>(),
    entry<F::kvrgMFIDID, &gases::mass_fraction_by_ids>(),
    // Gases by specification text
    entry<F::kvrgCPGST, &gases::property_by_text_t<G::CP>>(),
    entry<F::kvrgHGST, &gases::property_by_text_t<G::H>>(),
    entry<F::kvrgSGST, &gases::property_by_text_t<G::S>>(),
    entry<F::kvrgSGSPT, &gases::property_by_text_pt<G::S>>(),
    entry<F::kvrgCVGST, &gases::property_by_text_t<G::CV>>(),
    entry<F::kvrgUGST, &gases::property_by_text_t<G::U>>(),
    entry<F::kvrgMMGS, &gases::molar_mass_by_text>(),
    entry<F::kvrgGCGS, &gases::gas_constant_by_text>(),
    entry<F::kvrgVGST, &gases::property_by_text_t<G::V>>(),
    entry<F::kvrgVGSPT, &gases::property_by_text_pt<G::V>>(),
    entry<F::kvrgTGSH, &gases::t_by_text_h>(),
    entry<F::kvrgTGSS, &gases::t_by_text_s>(),
    entry<F::kvrgTGSPS, &gases::t_by_text_ps>(),
    entry<F::kvrgPGSTS, &gases::p_by_text_ts>(),
    entry<F::kvrgVFGSGS, &gases::volume_fraction_by_texts>(),
    entry<F::kvrgMFGSGS, &gases::mass_fraction_by_texts>(),
    // Settings, version and last error
    entry<F::kvrSETTOLERANCE, &settings_entries::set_tolerance>(),
    entry<F::kvrGETTOLERANCE, &settings_entries::get_tolerance>(),
    entry<F::kvrSETTOLERANCEMODE, &settings_entries::set_tolerance_mode>(),
    entry<F::kvrGETTOLERANCEMODE, &settings_entries::get_tolerance_mode>(),
    entry<F::kvrSETCHECKRANGEMODE, &settings_entries::set_check_range_mode>(),
    entry<F::kvrGETCHECKRANGEMODE, &settings_entries::get_check_range_mode>(),
    entry<F::kvrSETLASTERROR, &settings_entries::set_last_error_code>(),
    error_state_entry<F::kvrGETLASTERROR, &settings_entries::get_last_error>(),
    entry_outside_catalog<Form::s_v, &settings_entries::get_last_error_text>(
        237, "kvrGETLASTERROR (its text)"),
    entry<F::kvrSETDELTATS, &settings_entries::set_delta_ts>(),
    entry<F::kvrGETDELTATS, &settings_entries::get_delta_ts>(),
    entry<F::kvrSETMAXITERATION, &settings_entries::set_max_iteration>(),
    entry<F::kvrGETMAXITERATION, &settings_entries::get_max_iteration>(),
    entry<F::kvrSETDELTAPRESSURE, &settings_entries::set_delta_pressure>(),
    entry<F::kvrGETDELTAPRESSURE, &settings_entries::get_delta_pressure>(),
    entry<F::kvrSETINITWATERDENSITY, &settings_entries::set_init_water_density>(),
    entry<F::kvrGETINITWATERDENSITY, &settings_entries::get_init_water_density>(),
    entry<F::kvrSETINITSTEAMDENSITY, &settings_entries::set_init_steam_density>(),
    entry<F::kvrGETINITSTEAMDENSITY, &settings_entries::get_init_steam_density>(),
    entry<F::kvrGETKVRVERSION, &settings_entries::get_version>(),
    entry<F::kvrGETABSOLUTEGASCONSTANT, &settings_entries::get_absolute_gas_constant>(),
    entry<F::kvrgSETCALCDISSMODE, &settings_entries::set_calc_diss_mode>(),
    entry<F::kvrgGETCALCDISSMODE, &settings_entries::get_calc_diss_mode>(),
};

consteval auto all_rows() {
  std::array<ExportRow, std::size(kRegularRows) + std::size(kWrittenRows)> rows{};
  std::size_t count = 0;
  for (const ExportRow& row : kRegularRows) rows[count++] = row;
  for (const ExportRow& row : kWrittenRows) rows[count++] = row;
  return rows;
}

}  // namespace export_rows

inline constexpr auto kExportRows = export_rows::all_rows();

}  // namespace tulkvr6
