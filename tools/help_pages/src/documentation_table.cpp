// The property library's documentation as data: what each property code,
// argument code, qualifier and setting means, in the library's units.
#include "documentation_table.h"

#include <array>

namespace tulkvr6::help {
namespace {

constexpr auto kWaterQuantities = std::to_array<QuantityDoc>({
    {"V", "v", "specific volume", "m³/kg", ""},
    {"D", "rho", "density", "kg/m³", ""},
    {"R", "rho", "density", "kg/m³", ""},
    {"U", "u", "specific internal energy", "kJ/kg", ""},
    {"H", "h", "specific enthalpy", "kJ/kg", ""},
    {"S", "s", "specific entropy", "kJ/(kg·K)", ""},
    {"CP", "cp", "specific isobaric heat capacity", "kJ/(kg·K)", ""},
    {"CV", "cv", "specific isochoric heat capacity", "kJ/(kg·K)", ""},
    {"W", "w", "speed of sound", "m/s", ""},
    {"JOULETHOMPSON", "mu", "Joule-Thomson coefficient (∂T/∂p)_h", "K/bar", ""},
    {"K", "kappa", "isentropic exponent", "",
     "The isentropic exponent is κ = w²/(p·v), with p in Pa."},
    {"DYNVIS", "eta", "dynamic viscosity", "Pa·s",
     "The viscosity is that of the IAPWS 2008 release in its form for industrial use: "
     "IF97 densities and no critical enhancement (μ2 = 1). Its range is 0 °C to 900 °C "
     "up to 3000 bar, within IF97's own; from density and temperature, densities up to "
     "1237.4 kg/m³, the densest state of that range."},
    {"KINVIS", "nu", "kinematic viscosity", "m²/s",
     "The kinematic viscosity is η/ρ, with η from the IAPWS 2008 release in its form for "
     "industrial use (μ2 = 1), valid from 0 °C to 900 °C."},
    {"THERMCOND", "lambda", "thermal conductivity", "W/(m·K)",
     "The thermal conductivity is that of the IAPWS 2011 release in its industrial "
     "formulation: IF97 densities, heat capacities and compressibility in the critical "
     "enhancement, with the industrial viscosity. Its range is 0 °C to 900 °C up to "
     "1000 bar; at the critical point, where the conductivity diverges, the library "
     "reports error 1. From density and temperature the state is that of the IF97 region "
     "(1, 2, 3 or 5) that has this density at this temperature, the state that pressure "
     "and temperature give at its pressure (where regions 2 and 3 overlap on the B23 "
     "line, region 3's); a density between those of saturated steam and saturated "
     "water, or one above that of the region's upper pressure, is error 1."},
    {"PRANDTLE", "Pr", "Prandtl number", "",
     "The Prandtl number is η·cp/λ, with η and λ from the IAPWS 2008 and 2011 releases "
     "in their forms for industrial use, valid from 0 °C to 900 °C."},
    {"X", "x", "vapour fraction", "kg/kg",
     "Outside the two-phase region the vapour fraction is 0 on the liquid side "
     "and 1 on the vapour side."},
    {"T", "t", "temperature", "°C", ""},
    {"P", "p", "pressure", "bar", ""},
    {"TS", "ts", "saturation temperature", "°C",
     "The saturation temperature is the boiling point at the pressure. The functions of "
     "saturated water and saturated steam take it to give the state at a pressure p: "
     "`kvrHSWT(kvrTSP(p))` is the specific enthalpy of saturated water at p, "
     "`kvrHSST(kvrTSP(p))` that of saturated steam."},
    {"LATENTHEAT", "r", "latent heat of evaporation h'' - h'", "kJ/kg", ""},
    {"DC", "epsilon", "static dielectric constant", "",
     "From the IAPWS release of 1997 on the static dielectric constant. From "
     "pressure and temperature it takes the IF97 density, within IF97's range."},
    {"PKW", "pKw", "ionization constant pKw", "",
     "pKw = -log10(Kw) with Kw in (mol/kg)², from the IAPWS release of 2024 on the "
     "ionization constant of water, which holds down to density 0 (the ideal gas). "
     "From pressure and temperature it takes the IF97 density, within IF97's range."},
    {"RI", "n", "refractive index", "",
     "From the IAPWS release of 1997 on the refractive index. From pressure and "
     "temperature it takes the IF97 density, within IF97's range."},
    {"SURFTEN", "sigma", "surface tension", "N/m",
     "Surface tension of water against its vapour, from the IAPWS release of 1976 "
     "in its 2014 revision."},
    {"PMELTI", "p", "melting pressure of ice Ih", "bar",
     "From the IAPWS release of 2011 on the melting and sublimation curves."},
    {"PSUB", "p", "sublimation pressure", "bar",
     "Sublimation pressure of ice Ih, from the IAPWS release of 2011 on the melting "
     "and sublimation curves."},
    {"DPDT", "dpdT", "slope dp/dT of the vapour pressure", "bar/K", ""},
    {"CVDP", "dpdT_v", "derivative (∂p/∂T)_v", "bar/K", ""},
    {"DDDHP", "drho_dh", "derivative (∂ρ/∂h)_p", "kg²/(m³·kJ)", ""},
    {"DDDPH", "drho_dp", "derivative (∂ρ/∂p)_h", "kg/(m³·bar)", ""},
    {"ROUGHR", "rho", "density from the auxiliary equation for saturated densities",
     "kg/m³",
     "The auxiliary equation of the IAPWS supplementary release of 1992 on "
     "saturation properties is a quick approximation of the saturated density, "
     "not the density of the basic equations."},
    {"ROUGHH", "h", "specific enthalpy from the boundary equation of the saturation line",
     "kJ/kg",
     "The boundary equations h'(s) and h''(s) approximate the saturation line in "
     "the (h, s) plane; they are what the backward equations in (h, s) use to find "
     "the region."},
    {"WATERSTATEAREA", "region", "IF97 region", "",
     "The result is 1, 2, 3, 4 (two-phase) or 5, and 0 for a state outside all "
     "regions."},
    {"WATERSTATEAREA2", "region", "IF97 region (region 2 split into subregions)", "",
     "The result is 1, 21, 22, 23 (subregions 2a, 2b and 2c of region 2), 3, 4 "
     "(two-phase) or 5, and 0 for a state outside all regions."},
    {"PHASESTATE", "phase", "phase state", "",
     "The result is 1 for liquid, 2 for vapour or gas, 3 for a supercritical state "
     "(p above the critical pressure and t above the critical temperature) and 4 on "
     "the saturation line."},
    {"PT", "region", "pressure and temperature", "",
     "The first result is the IF97 region of the state found (1, 2, 3, 4 two-phase, "
     "5), as a real number; p and t are the second and third results."},
    {"RT", "region", "density and temperature", "",
     "The first result is the IF97 region of the state found, as a real number; r "
     "and t are the second and third results."},
    {"TXS", "region", "saturation temperature and vapour fraction", "",
     "The first result is the IF97 region of the state found (4 in the two-phase "
     "region), as a real number; t and x are the second and third results."},
    {"VUSHCVWDERPT", "cp", "set of properties and derivatives", "",
     "The first result is cp in kJ/(kg·K); the fourteen further results are the "
     "properties v, u, s, h, Cv, w and the derivatives of v, u, s and h by p at "
     "constant t and by t at constant p, all from one evaluation of the state."},
});

constexpr auto kFirstResults = std::to_array<VariableDoc>({
    {"PT", "IF97 region of the state found, as a real number", ""},
    {"RT", "IF97 region of the state found, as a real number", ""},
    {"TXS", "IF97 region of the state found, as a real number", ""},
    {"VUSHCVWDERPT", "specific isobaric heat capacity", "kJ/(kg·K)"},
});

constexpr auto kGasQuantities = std::to_array<QuantityDoc>({
    {"CP", "cp", "specific isobaric heat capacity", "kJ/(kg·K)", ""},
    {"CV", "cv", "specific isochoric heat capacity", "kJ/(kg·K)", ""},
    {"H", "h", "specific enthalpy", "kJ/kg", ""},
    {"S", "s", "specific entropy", "kJ/(kg·K)", ""},
    {"U", "u", "specific internal energy", "kJ/kg", ""},
    {"V", "v", "specific volume", "m³/kg", ""},
    {"T", "t", "temperature", "°C", ""},
    {"P", "p", "pressure", "bar", ""},
    {"GC", "R", "specific gas constant", "kJ/(kg·K)", ""},
    {"MM", "M", "molar mass", "kg/kmol", ""},
    {"MF", "mf", "mass fraction of a gas in a mixture", "kg/kg",
     "The second argument names the gas looked for; the result is its share by "
     "mass of the mixture named by the first."},
    {"VF", "vf", "volume fraction of a gas in a mixture", "m³/m³",
     "The second argument names the gas looked for; the result is its share by "
     "volume (that is, by moles) of the mixture named by the first."},
});

constexpr auto kVariables = std::to_array<VariableDoc>({
    {"p", "pressure", "bar"},
    {"t", "temperature", "°C"},
    {"r", "density", "kg/m³"},
    {"h", "specific enthalpy", "kJ/kg"},
    {"s", "specific entropy", "kJ/(kg·K)"},
    {"x", "vapour fraction", "kg/kg"},
    {"v", "specific volume", "m³/kg"},
    {"u", "specific internal energy", "kJ/kg"},
    {"Cv", "specific isochoric heat capacity", "kJ/(kg·K)"},
    {"w", "speed of sound", "m/s"},
    {"DVDPt", "derivative (∂v/∂p)_t", "m³/(kg·bar)"},
    {"DUDPt", "derivative (∂u/∂p)_t", "kJ/(kg·bar)"},
    {"DSDPt", "derivative (∂s/∂p)_t", "kJ/(kg·K·bar)"},
    {"DHDPt", "derivative (∂h/∂p)_t", "kJ/(kg·bar)"},
    {"DVDTp", "derivative (∂v/∂t)_p", "m³/(kg·K)"},
    {"DUDTp", "derivative (∂u/∂t)_p", "kJ/(kg·K)"},
    {"DSDTp", "derivative (∂s/∂t)_p", "kJ/(kg·K²)"},
    {"DHDTp", "derivative (∂h/∂t)_p", "kJ/(kg·K)"},
    {"t0", "temperature at the start of the process", "°C"},
    {"x0", "vapour fraction at the start of the process, used on the saturation line",
     "kg/kg"},
    {"p1", "pressure at the end of the process", "bar"},
    {"eff", "isentropic efficiency, in (0, 1]", ""},
    {"r0", "start value of the density iteration", "kg/m³"},
    {"wavelength", "wavelength of the light", "µm"},
    {"id", "mixture identifier of a gas or gas mixture", ""},
    {"id_looked_for", "mixture identifier of the gas looked for", ""},
    {"id_source", "mixture identifier of the gas that is added", ""},
    {"mass", "mass of the gas that is added", "kg"},
    {"volume", "volume of the gas that is added", "m³"},
    {"gas_spec", "gas specification text", ""},
    {"gas_spec_looked_for", "gas specification text of the gas looked for", ""},
    {"name", "name of a gas or gas mixture", ""},
});

constexpr std::string_view kBackwardNote =
    "The state is found from the backward equations of IF97 and its supplementary "
    "releases and refined by iteration until the forward equation reproduces the "
    "given values within TOLERANCE, in at most MAXITERATION steps (see "
    "`kvrSETTOLERANCE` and `kvrSETMAXITERATION`); otherwise the library reports "
    "error 2.";

constexpr auto kWaterArgumentCodes = std::to_array<ArgumentCodeDoc>({
    {"PT", "from pressure and temperature", "p t", false,
     "(p, t) gives single-phase states: where the region is found from (p, t), a "
     "state on the saturation line itself counts as liquid. Two-phase states come "
     "from the PTX and STX functions."},
    {"RT", "from density and temperature", "r t", false, ""},
    {"PH", "from pressure and specific enthalpy", "p h", true, kBackwardNote},
    {"RH", "from density and specific enthalpy", "r h", false, kBackwardNote},
    {"PS", "from pressure and specific entropy", "p s", true, kBackwardNote},
    {"HS", "from specific enthalpy and specific entropy", "h s", true, kBackwardNote},
    {"STX", "of a two-phase state from its saturation temperature and vapour fraction",
     "t x", true, ""},
    {"XST", "of a two-phase state from its saturation temperature and its", "t", true,
     "The given value must lie between those of saturated water and saturated "
     "steam at that temperature."},
    {"SST", "of saturated steam at temperature t", "t", false,
     "At a pressure p, t is the saturation temperature `kvrTSP(p)`, as in the example."},
    {"SWT", "of saturated water at temperature t", "t", false,
     "At a pressure p, t is the saturation temperature `kvrTSP(p)`, as in the example."},
    {"ST", "on the saturation line at temperature t", "t", false, ""},
    {"PTX", "from pressure, temperature and vapour fraction", "p t x", true,
     "On the saturation line (|t - ts(p)| <= DELTATS or |p - ps(t)| <= "
     "DELTAPRESSURE, see `kvrSETDELTATS` and `kvrSETDELTAPRESSURE`) the "
     "state is the two-phase state with vapour fraction x; elsewhere x is not used "
     "and the state is that of (p, t)."},
    {"PTR0", "from pressure and temperature, iterating from a given start density",
     "p t r0", false, ""},
    {"PTL", "from pressure, temperature and wavelength", "p t wavelength", false, ""},
    {"RTL", "from density, temperature and wavelength", "r t wavelength", false, ""},
    {"EXPANSIONPTPEFF",
     "at the end of an expansion or compression from (p, t0) to p1 with isentropic "
     "efficiency eff",
     "p t0 p1 eff", true,
     "The end state has pressure p1 and the enthalpy h1 = h0 - eff·(h0 - h1s) of an "
     "expansion (p1 < p), or h1 = h0 + (h1s - h0)/eff of a compression (p1 > p), where "
     "h0 is the enthalpy at the start and h1s that at p1 with the entropy of the start; "
     "with p1 = p it is the start state. The end state (p1, h1) is found as from (p, h), "
     "two-phase included; X is 0 or 1 outside the two-phase region. eff outside (0, 1], "
     "p1 not positive and NaN or infinite inputs are refused with code 3."},
    {"EXPANSIONPTXPEFF",
     "at the end of an expansion or compression from (p, t0, x0) to p1 with "
     "isentropic efficiency eff",
     "p t0 x0 p1 eff", true,
     "The start state is that of (p, t0), and on the saturation line the two-phase "
     "state with vapour fraction x0. The end state has pressure p1 and the enthalpy "
     "h1 = h0 - eff·(h0 - h1s) of an expansion (p1 < p), or h1 = h0 + (h1s - h0)/eff "
     "of a compression (p1 > p), where h0 is the enthalpy at the start and h1s that "
     "at p1 with the entropy of the start; with p1 = p it is the start state. The end "
     "state (p1, h1) is found as from (p, h), two-phase included; X is 0 or 1 outside "
     "the two-phase region. eff outside (0, 1], p1 not positive, x0 outside 0..1 and "
     "NaN or infinite inputs are refused with code 3."},
    {"T", "from temperature", "t", false, ""},
    {"P", "from pressure", "p", false, ""},
    {"H", "from specific enthalpy", "h", false, ""},
    {"S", "from specific entropy", "s", false, ""},
    {"SSS", "of saturated steam from specific entropy", "s", false, ""},
    {"SWS", "of saturated water from specific entropy", "s", false, ""},
});

constexpr auto kGasArgumentCodes = std::to_array<ArgumentCodeDoc>({
    {"IDT", "of a gas or gas mixture given by its identifier, from temperature", "id t",
     false, ""},
    {"IDH", "of a gas or gas mixture given by its identifier, from specific enthalpy",
     "id h", false, ""},
    {"IDS", "of a gas or gas mixture given by its identifier, from specific entropy",
     "id s", false, ""},
    {"IDTS",
     "of a gas or gas mixture given by its identifier, from temperature and specific "
     "entropy",
     "id t s", false, ""},
    {"IDPT",
     "of a gas or gas mixture given by its identifier, from pressure and temperature",
     "id p t", false, ""},
    {"IDPS",
     "of a gas or gas mixture given by its identifier, from pressure and specific "
     "entropy",
     "id p s", false, ""},
    {"ID", "of a gas or gas mixture given by its identifier", "id", false, ""},
    {"IDID", "of a gas or gas mixture given by its identifier", "id id_looked_for", false,
     ""},
    {"GST", "of a gas given by its specification text, from temperature", "gas_spec t",
     false, ""},
    {"GSH", "of a gas given by its specification text, from specific enthalpy",
     "gas_spec h", false, ""},
    {"GSS", "of a gas given by its specification text, from specific entropy",
     "gas_spec s", false, ""},
    {"GSTS",
     "of a gas given by its specification text, from temperature and specific entropy",
     "gas_spec t s", false, ""},
    {"GSPT", "of a gas given by its specification text, from pressure and temperature",
     "gas_spec p t", false, ""},
    {"GSPS",
     "of a gas given by its specification text, from pressure and specific entropy",
     "gas_spec p s", false, ""},
    {"GS", "of a gas given by its specification text", "gas_spec", false, ""},
    {"GSGS", "of a gas given by its specification text", "gas_spec gas_spec_looked_for",
     false, ""},
});

constexpr auto kQualifiers = std::to_array<QualifierDoc>({
    {"1", ", with the equation of IF97 region 1",
     "The equation of region 1 (liquid) is used whatever region the state lies in; "
     "its range checks still apply."},
    {"2", ", with the equation of IF97 region 2",
     "The equation of region 2 (vapour) is used whatever region the state lies in; "
     "its range checks still apply."},
    {"2A", ", with the backward equation of subregion 2a",
     "The backward equation of subregion 2a of region 2 is used whatever subregion "
     "the state lies in; its range checks still apply."},
    {"2B", ", with the backward equation of subregion 2b",
     "The backward equation of subregion 2b of region 2 is used whatever subregion "
     "the state lies in; its range checks still apply."},
    {"2C", ", with the backward equation of subregion 2c",
     "The backward equation of subregion 2c of region 2 is used whatever subregion "
     "the state lies in; its range checks still apply."},
    {"3", ", with the equation of IF97 region 3",
     "The equation of region 3 (around the critical point) is used whatever region "
     "the state lies in; its range checks still apply."},
    {"5", ", with the equation of IF97 region 5",
     "The equation of region 5 (steam at high temperature) is used whatever region "
     "the state lies in; its range checks still apply."},
    {"MS", ", with the metastable-vapour equation",
     "The equation of metastable (supercooled) vapour of region 2 is used, for "
     "states between the saturation line and the 5 % equilibrium moisture line."},
    {"B23", " on the boundary between regions 2 and 3",
     "The state lies on the boundary between IF97 regions 2 and 3."},
    {"23", " on the boundary between regions 2 and 3",
     "The boundary between IF97 regions 2 and 3 (the B23 equation)."},
    {"2B2C", " on the boundary between subregions 2b and 2c",
     "The boundary between subregions 2b and 2c of region 2, used by the backward "
     "equations in (p, h)."},
    {"B13", " on the boundary between regions 1 and 3",
     "The boundary between IF97 regions 1 and 3 in the (h, s) plane."},
});

constexpr auto kSettings = std::to_array<SettingDoc>({
    {"CHECKRANGEMODE", "range checking mode of the property library", "",
     "1 (the default): inputs outside the range of an equation are errors (code 1); "
     "0: the equations are extrapolated.",
     "the mode in force after the call", "0", "5"},
    {"TOLERANCE", "tolerance of the iterations", "",
     "A number from 1e-15 to 0.01, relative or absolute as TOLERANCEMODE says; "
     "default 1e-10. A smaller one is refused: a relative tolerance below a few "
     "units of round-off means nothing, and the mode may change after it is set. So is a "
     "larger one: from a relative 1 on any value would match, and an inverse function "
     "would answer its first guess. Every iteration also stops, converged, when its steps "
     "no longer change the result, so no tolerance makes an element run long.",
     "the tolerance in force after the call", "1e-12", "-1"},
    {"TOLERANCEMODE", "tolerance mode of the iterations", "",
     "0 (the default): TOLERANCE is relative to the value sought; 1: absolute.",
     "the mode in force after the call", "1", "2"},
    {"MAXITERATION", "largest number of iteration steps", "",
     "A whole number from 1 to 10000; default 100. Others are refused, so that no "
     "element can take longer than 10000 steps of an iteration.",
     "the number in force after the call", "200", "0"},
    {"DELTATS", "temperature band of the saturation line", "K",
     "A finite number of kelvin, 0 or more; default 1e-3 K. In the PTX functions and the "
     "state codes, a (p, t) state whose temperature is within DELTATS of the saturation "
     "temperature counts as lying on the saturation line.",
     "the band in force after the call", "1e-2", "-1"},
    {"DELTAPRESSURE", "pressure band of the saturation line", "bar",
     "A finite number of bar, 0 or more; default 1e-5 bar. In the PTX functions and the "
     "state codes, a (p, t) state whose pressure is within DELTAPRESSURE of the saturation "
     "pressure at t counts as lying on the saturation line.",
     "the band in force after the call", "1e-4", "-1"},
    {"INITWATERDENSITY", "start value of density iterations on the liquid side", "kg/m³",
     "A finite positive density; default 600 kg/m³.",
     "the start value in force after the call", "1000", "0"},
    {"INITSTEAMDENSITY", "start value of density iterations on the vapour side",
     "kg/m³", "A finite positive density; default 200 kg/m³.",
     "the start value in force after the call", "1", "0"},
    {"CALCDISSMODE", "dissociation mode of the gas functions", "",
     "0 (the default): every gas keeps its given (frozen) composition. 1: a gas at (p, t) "
     "is in chemical equilibrium among all species of the data that its elements can form "
     "(dissociation and reactions, every element's amount kept); h, u, s, cp, cv and v are "
     "those of the equilibrium mixture, with h = 0 still at the given composition at 0 °C "
     "(so h includes the heat of the reactions), cp and cv include the shift of the "
     "composition with the state, MM and GC are those of the equilibrium at 0 °C and "
     "1.01325 bar, and the inverse functions work on these properties. An equilibrium "
     "that does not converge within MAXITERATION steps is error 2.",
     "the mode in force after the call", "0", "2"},
    {"LASTERROR", "last-error code of the property library", "",
     "0 when the last library call succeeded, otherwise the code of its error (the "
     "codes are listed in tulkvr6_overview). The code stays until the next call of a library function; a "
     "Scilab error raised by a kvr function leaves it for this getter to read.",
     "the code that the library reports after setting it", "0", ""},
    {"ABSOLUTEGASCONSTANT", "absolute (molar) gas constant", "kJ/(kmol·K)",
     "8.314462618 kJ/(kmol·K).", "", "", ""},
    {"KVRVERSION", "version of the property library", "", "6.5, as a real number.", "",
     "", ""},
});

constexpr auto kRegistryFunctions = std::to_array<RegistryDoc>({
    {"kvrgNEWID", "", "id", "new empty gas mixture",
     "the identifier of a new, empty gas mixture",
     "id = kvrgNEWID()", "6"},
    {"kvrgNEWIDNAME", "name", "id", "new empty gas mixture with a name",
     "one identifier per name: that of a new, empty gas mixture of that name",
     "id = kvrgNEWIDNAME([\"FLUEGAS\" \"FUEL\"])", "3 6"},
    {"kvrgNEWIDGS", "gas_spec", "id", "new gas mixture from a gas specification text",
     "one identifier per text: that of a new gas mixture of that composition",
     "id = kvrgNEWIDGS(\"N2=0.75; O2=0.05; CO2=0.1; H2O=0.1\")", "3 4 6"},
    {"kvrgIDNAME", "name", "id", "identifier of a gas or gas mixture by its name",
     "one identifier per name: that of the gas or gas mixture of that name",
     "id = kvrgIDNAME([\"N2\" \"AIR\" \"METHANE\"])", "3 5"},
    {"kvrgADDGASM", "id id_source mass", "status", "add gas to a mixture by mass",
     "one integer per element: the number of gases of the data (N2, O2, ...) in the mixture "
     "after the addition",
     "mixture = kvrgNEWIDNAME(\"FLUEGASM\");\n"
     "status = kvrgADDGASM([mixture mixture], kvrgIDNAME([\"N2\" \"CO2\"]), [0.8 0.2])", "3 5 6"},
    {"kvrgADDGASV", "id id_source volume", "status", "add gas to a mixture by volume",
     "one integer per element: the number of gases of the data (N2, O2, ...) in the mixture "
     "after the addition",
     "mixture = kvrgNEWIDNAME(\"FLUEGASV\");\n"
     "status = kvrgADDGASV([mixture mixture], kvrgIDNAME([\"N2\" \"CO2\"]), [0.8 0.2])", "3 5 6"},
    {"kvrgDELETEGASID", "id", "status", "delete a gas mixture",
     "one integer per identifier: the number of gases and gas mixtures left, the 19 "
     "predefined gases included",
     "status = kvrgDELETEGASID(kvrgNEWID())", "5 6"},
    {"kvrgDELETEGASES", "", "status", "delete all user gas mixtures",
     "the number of user gas mixtures deleted; the predefined gases stay",
     "status = kvrgDELETEGASES()", ""},
    {"kvrgGASESCOUNT", "", "n", "number of gases and gas mixtures",
     "the number of gases and gas mixtures that the library keeps, the 19 predefined gases "
     "included",
     "n = kvrgGASESCOUNT()", ""},
});

constexpr auto kExamples = std::to_array<ExampleDoc>({
    {"*", "", "PT", "[1 10 100]|[200 300 400]"},
    {"*", "1", "PT", "[10 100]|[20 200]"},
    {"*", "2", "PT", "[1 10]|[200 300]"},
    {"*", "3", "PT", "[250 300]|[380 400]"},
    {"*", "5", "PT", "[5 300]|[1226.85 1226.85]"},
    {"*", "MS", "PT", "[1 10]|[95 175]"},
    {"*", "", "RT", "[998.2 5]|[20 200]"},
    {"*", "3", "RT", "[500 200]|[376.85 376.85]"},
    {"THERMCOND", "", "RT", "[222 322]|[374.2 374.2]"},
    {"*", "", "PH", "[1 10 100]|[200 2800 3000]"},
    // The vapour fraction of two wet states, and of superheated steam.
    {"X", "", "PH", "[1 10 100]|[1500 2000 3000]"},
    {"*", "1", "PH", "[30 800]|[500 1500]"},
    {"*", "2", "PH", "[10 50]|[3000 3500]"},
    {"*", "2A", "PH", "[10 30]|[3000 3500]"},
    {"*", "2B", "PH", "[50 250]|[3500 3500]"},
    {"*", "2C", "PH", "[400 600]|[2700 3200]"},
    {"*", "3", "PH", "[200 500]|[1700 2000]"},
    {"*", "5", "PH", "[5 300]|[5219.77 5167.24]"},
    {"*", "", "PS", "[1 10 100]|[1 7 6.5]"},
    {"X", "", "PS", "[1 10 100]|[4 5 7]"},
    {"*", "1", "PS", "[30 800]|[0.5 3]"},
    {"*", "2", "PS", "[1 80]|[7.5 6]"},
    {"*", "2A", "PS", "[1 25]|[7.5 8]"},
    {"*", "2B", "PS", "[80 900]|[6 6]"},
    {"*", "2C", "PS", "[200 800]|[5.75 5.25]"},
    {"*", "3", "PS", "[200 500]|[3.8 4.5]"},
    {"*", "5", "PS", "[5 300]|[9.6541 7.7297]"},
    {"*", "", "HS", "[1500 2800]|[3.4 6.5]"},
    {"X", "", "HS", "[1500 2000 2800]|[4.5 5.5 6.5]"},
    {"*", "1", "HS", "[90 1500]|[0 3.4]"},
    {"*", "2", "HS", "[2800 3600]|[6.5 6]"},
    {"*", "3", "HS", "[1700 2600]|[3.8 5.1]"},
    {"*", "5", "HS", "[5219.77 5167.24]|[9.6541 7.7297]"},
    {"*", "B23", "HS", "[2600 2800]|[5.1 5.2]"},
    {"TS", "", "HS", "[1800 2400]|[5.3 6]"},
    {"TXS", "", "HS", "[1800 2400]|[5.3 6]"},
    {"*", "1", "RH", "[997.85 1029.67]|[115.33 184.14]"},
    {"*", "2", "RH", "[0.025322 184.18]|[2549.91 2631.49]"},
    {"*", "3", "RH", "[500 200]|[1863.43 2375.12]"},
    {"*", "5", "RH", "[0.72226 43.335]|[5219.77 5167.24]"},
    {"*", "", "STX", "[100 200]|[0.5 0.9]"},
    {"V", "", "XST", "[100 200]|[1 0.1]"},
    {"D", "", "XST", "[100 200]|[1 10]"},
    {"U", "", "XST", "[100 200]|[1500 2000]"},
    {"H", "", "XST", "[100 200]|[1500 2500]"},
    {"S", "", "XST", "[100 200]|[4 5]"},
    {"CP", "", "XST", "[100 200]|[3 3.5]"},
    {"CV", "", "XST", "[100 200]|[2.5 2.8]"},
    {"W", "", "XST", "[100 200]|[1000 1000]"},
    {"DYNVIS", "", "XST", "[100 200]|[1e-4 5e-5]"},
    {"KINVIS", "", "XST", "[100 200]|[1e-6 1e-6]"},
    {"PRANDTLE", "", "XST", "[100 200]|[1.2 1]"},
    {"THERMCOND", "", "XST", "[100 200]|[0.3 0.3]"},
    {"K", "", "XST", "[100 200]|[10 10]"},
    {"JOULETHOMPSON", "", "XST", "[100 200]|[0.3 0.1]"},
    // Saturated states at pressures of 1, 10 and 100 bar.
    {"*", "", "SST", "kvrTSP([1 10 100])"},
    {"*", "", "SWT", "kvrTSP([1 10 100])"},
    {"*", "", "ST", "[100 200 300]"},
    {"P", "23", "T", "[360 500]"},
    {"PMELTI", "", "T", "[-20 -5]"},
    {"PSUB", "", "T", "[-40 -10]"},
    {"SURFTEN", "", "T", "[20 100]"},
    {"T", "23", "P", "[200 500]"},
    {"TS", "", "P", "[1 10]"},
    {"H", "2B2C", "P", "[100 500]"},
    {"P", "2B2C", "H", "[2800 3400]"},
    {"H", "B13", "S", "[3.5 3.7]"},
    {"*", "", "SSS", "[5.5 7]"},
    {"*", "", "SWS", "[1 4]"},
    {"*", "", "PTX", "[1 10]|kvrTSP(p)|[0.5 0.9]"},
    {"*", "", "PTR0", "[250 300]|[380 400]|[500 500]"},
    {"*", "", "PTL", "[1 100]|[20 200]|[0.5893 0.5893]"},
    {"*", "", "RTL", "[998.2 865]|[20 200]|[0.5893 0.5893]"},
    {"*", "", "EXPANSIONPTPEFF", "[10 50]|[200 400]|[1 5]|[0.85 0.85]"},
    {"*", "", "EXPANSIONPTXPEFF", "[10 50]|kvrTSP(p)|[0.95 1]|[1 5]|[0.85 0.85]"},
    {"*", "", "IDT", "kvrgIDNAME([\"AIR\" \"N2\" \"CO2\"])|[0 100 500]"},
    {"*", "", "IDH", "kvrgIDNAME([\"AIR\" \"N2\" \"CO2\"])|[100 500 1000]"},
    {"*", "", "IDS", "kvrgIDNAME([\"AIR\" \"N2\" \"CO2\"])|[0.1 0.5 1]"},
    {"*", "", "IDTS", "kvrgIDNAME([\"AIR\" \"N2\" \"CO2\"])|[100 200 300]|[0.1 0.5 1]"},
    {"*", "", "IDPT", "kvrgIDNAME([\"AIR\" \"N2\" \"CO2\"])|[1 1 10]|[0 100 500]"},
    {"*", "", "IDPS", "kvrgIDNAME([\"AIR\" \"N2\" \"CO2\"])|[1 1 10]|[0.1 0.5 1]"},
    {"*", "", "ID", "kvrgIDNAME([\"AIR\" \"N2\" \"CO2\"])"},
    {"*", "", "IDID", "kvrgIDNAME([\"AIR\" \"AIR\"])|kvrgIDNAME([\"O2\" \"N2\"])"},
    {"*", "", "GST", "[\"AIR\" \"CO2\" \"N2=0.79; O2=0.21\"]|[0 100 500]"},
    {"*", "", "GSH", "[\"AIR\" \"CO2\" \"N2=0.79; O2=0.21\"]|[100 500 1000]"},
    {"*", "", "GSS", "[\"AIR\" \"CO2\" \"N2=0.79; O2=0.21\"]|[0.1 0.5 1]"},
    {"*", "", "GSTS", "[\"AIR\" \"CO2\" \"N2=0.79; O2=0.21\"]|[100 200 300]|[0.1 0.5 1]"},
    {"*", "", "GSPT", "[\"AIR\" \"CO2\" \"N2=0.79; O2=0.21\"]|[1 1 10]|[0 100 500]"},
    {"*", "", "GSPS", "[\"AIR\" \"CO2\" \"N2=0.79; O2=0.21\"]|[1 1 10]|[0.1 0.5 1]"},
    {"*", "", "GS", "[\"AIR\" \"CO2\" \"N2=0.79; O2=0.21\"]"},
    {"*", "", "GSGS", "[\"AIR\" \"N2=0.79; O2=0.21\"]|[\"O2\" \"N2\"]"},
});

constexpr auto kErrorCodes = std::to_array<ErrorCodeDoc>({
    {1, "a value is out of the range of the equation (see `kvrSETCHECKRANGEMODE`)"},
    {2, "an iteration did not converge (see `kvrSETTOLERANCE` and `kvrSETMAXITERATION`)"},
    {3, "an invalid argument: NaN, infinite, a negative pressure, x outside 0 to 1, "
        "eff outside (0, 1]"},
    {4, "an unknown gas or a bad gas specification text"},
    {5, "an unknown mixture identifier"},
    {6, "the registry refused: a name already taken, a predefined gas changed, or no "
        "room left"},
    {7, "the function is not available in this version of the library"},
});

}  // namespace

std::span<const QuantityDoc> water_quantities() { return kWaterQuantities; }
std::span<const VariableDoc> first_results() { return kFirstResults; }
std::span<const QuantityDoc> gas_quantities() { return kGasQuantities; }
std::span<const VariableDoc> variables() { return kVariables; }
std::span<const ArgumentCodeDoc> water_argument_codes() { return kWaterArgumentCodes; }
std::span<const ArgumentCodeDoc> gas_argument_codes() { return kGasArgumentCodes; }
std::span<const QualifierDoc> qualifiers() { return kQualifiers; }
std::span<const SettingDoc> settings() { return kSettings; }
std::span<const RegistryDoc> registry_functions() { return kRegistryFunctions; }
std::span<const ExampleDoc> examples() { return kExamples; }
std::span<const ErrorCodeDoc> error_codes() { return kErrorCodes; }

}  // namespace tulkvr6::help
