#include "gases_page.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "docbook_page.h"
#include "gases/gas_names.h"
#include "gas_physics/gas_species.h"
#include "gases/registry.h"

namespace tulkvr6::help {
namespace {

std::string number(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string cell(std::string_view text) { return "<td>" + xml_text(text) + "</td>"; }

std::string common_names_of(std::string_view formula) {
  std::string names;
  for (const gases::CommonName& row : gases::common_names())
    if (row.formula == formula) names += (names.empty() ? "" : ", ") + std::string(row.name);
  return names;
}

std::string composition_of(const gases::Mixture& mixture) {
  if (mixture.count == 1) return "";
  std::string text;
  for (std::size_t i = 0; i < mixture.count; ++i)
    text += (i ? ", " : "") + std::string(mixture.components[i].species->name) + " " +
            number("%.4g", mixture.components[i].mole_fraction);
  return text;
}

// The species of the data that no name gives: those of the equilibria only.
std::string unnamed_species() {
  std::string names;
  for (const gases::Species& species : gases::species_table()) {
    int identifier = 0;
    if (gases::identifier_of(species.name, identifier) != gases::RegistryStatus::ok)
      names += (names.empty() ? "" : ", ") + std::string(species.name);
  }
  return names;
}

}  // namespace

std::string gases_page_xml() {
  std::string rows;
  for (int id = 1; id <= static_cast<int>(gases::kPredefinedCount); ++id) {
    const std::string_view name = gases::predefined_name(id);
    gases::MixtureHandle mixture;
    if (gases::mixture_of(id, mixture) != gases::RegistryStatus::ok)
      throw std::runtime_error("predefined gas " + std::to_string(id) + " has no mixture");
    rows += "      <tr>" + cell(std::to_string(id)) + cell(name) + cell(common_names_of(name)) +
            cell(number("%.4f", mixture->molar_mass)) + cell(composition_of(*mixture)) +
            "</tr>\n";
  }
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!-- Written by tools/help_pages from the property library's gas tables: edit the "
      "generator or the tables, not this file. -->\n"
      "<refentry xmlns=\"http://docbook.org/ns/docbook\" "
      "xmlns:xlink=\"http://www.w3.org/1999/xlink\" xml:lang=\"en\" xml:id=\"" +
      std::string(kGasesPage) + "\">\n";
  xml += "  <refnamediv>\n    <refname>" + std::string(kGasesPage) +
         "</refname>\n    <refpurpose>the gases known by name: identifiers, names, formulas "
         "and common names that gas texts and identifiers accept</refpurpose>\n"
         "  </refnamediv>\n";
  xml += "  <refsection>\n    <title>Description</title>\n";
  const auto para = [&](std::string_view text) {
    xml += "    <para>" + xml_text(text) + "</para>\n";
  };
  para("The gas functions name a gas either by a mixture identifier (the `kvrg...ID...` "
       "functions) or by a gas specification text (the `kvrg...GS...` functions). The "
       "predefined gases below have fixed identifiers; a text or `kvrgIDNAME` accepts "
       "their names (the formulas, and AIR) and their common names, in any case: "
       "`kvrgIDNAME(\"methane\")` gives the identifier of `kvrgIDNAME(\"CH4\")`.");
  para("A text ignores blanks, so \"carbon dioxide\" in a text reads CARBONDIOXIDE; a name "
       "given to `kvrgIDNAME` or `kvrgNEWIDNAME` has no blanks. A text may also mix gases "
       "by mole (volume) fractions, \"methane=0.9; ethane=0.1\", or by mass fractions after "
       "a leading \"mass;\".");
  para("A mixture that the user names (`kvrgNEWIDNAME`) may take any name that no gas or "
       "mixture has, a common name included; that name then names the mixture. A name that "
       "could mean two gases, such as NITROGENOXIDE, names none.");
  para("The species " + unnamed_species() +
       " of the data take part in the chemical equilibrium of `kvrgSETCALCDISSMODE(1)` "
       "but have no name of their own.");
  xml += "    <informaltable border=\"1\">\n"
         "      <tr><th>identifier</th><th>name</th><th>common names</th>"
         "<th>molar mass (kg/kmol)</th><th>composition (mole fractions)</th></tr>\n" +
         rows + "    </informaltable>\n  </refsection>\n";
  xml += "  <refsection>\n    <title>Examples</title>\n"
         "    <programlisting role=\"example\"><![CDATA[\n"
         "id = kvrgIDNAME([\"METHANE\" \"CH4\" \"nitrogen\" \"AIR\"])\n"
         "cp = kvrgCPGST([\"methane\" \"carbon dioxide\" \"methane=0.9; ethane=0.1\"], [25 25 25])\n"
         "]]></programlisting>\n  </refsection>\n";
  xml += "  <refsection role=\"see also\">\n    <title>See also</title>\n"
         "    <simplelist type=\"inline\">\n";
  for (const char* name : {"kvrgIDNAME", "kvrgNEWIDGS", "kvrgNEWIDNAME", "kvrgCPGST",
                           "kvrgSETCALCDISSMODE", "tulkvr6_overview"})
    xml += "      <member><link linkend=\"" + std::string(name) + "\">" + name +
           "</link></member>\n";
  xml += "    </simplelist>\n  </refsection>\n</refentry>\n";
  return xml;
}

}  // namespace tulkvr6::help
