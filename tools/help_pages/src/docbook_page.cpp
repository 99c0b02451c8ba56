#include "docbook_page.h"

#include <string_view>

#include "documentation_table.h"

namespace tulkvr6::help {
namespace {

std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

// Plain text with `code` spans turned into literals.
std::string inline_text(std::string_view text) {
  std::string out;
  bool in_code = false;
  while (!text.empty()) {
    const size_t mark = text.find('`');
    out += escaped(text.substr(0, mark));
    if (mark == std::string_view::npos) break;
    out += in_code ? "</literal>" : "<literal>";
    in_code = !in_code;
    text.remove_prefix(mark + 1);
  }
  if (in_code) out += "</literal>";
  return out;
}

std::string para(std::string_view text, std::string_view indent) {
  return std::string(indent) + "<para>" + inline_text(text) + "</para>\n";
}

}  // namespace

std::string xml_text(std::string_view text) { return inline_text(text); }

std::string docbook_page(const MemberPage& page) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!-- Written by tools/help_pages from the member catalog: edit the generator, "
      "not this file. -->\n"
      "<refentry xmlns=\"http://docbook.org/ns/docbook\" "
      "xmlns:xlink=\"http://www.w3.org/1999/xlink\" xml:lang=\"en\" xml:id=\"" +
      escaped(page.name) + "\">\n";
  xml += "  <refnamediv>\n    <refname>" + escaped(page.name) + "</refname>\n    <refpurpose>" +
         inline_text(page.purpose) + "</refpurpose>\n  </refnamediv>\n";
  xml += "  <refsynopsisdiv>\n    <title>Syntax</title>\n    <synopsis>" +
         escaped(page.synopsis) + "</synopsis>\n  </refsynopsisdiv>\n";

  xml += "  <refsection role=\"parameters\">\n    <title>Arguments</title>\n"
         "    <variablelist>\n";
  for (const Parameter& parameter : page.parameters)
    xml += "      <varlistentry>\n        <term>" + escaped(parameter.name) +
           "</term>\n        <listitem>\n" + para(parameter.description, "          ") +
           "        </listitem>\n      </varlistentry>\n";
  xml += "    </variablelist>\n  </refsection>\n";

  xml += "  <refsection>\n    <title>Description</title>\n";
  for (const std::string& text : page.description) xml += para(text, "    ");
  xml += "  </refsection>\n";

  xml += "  <refsection>\n    <title>Errors</title>\n    <itemizedlist>\n";
  for (const std::string& text : page.errors)
    xml += "      <listitem>\n" + para(text, "        ") + "      </listitem>\n";
  xml += "    </itemizedlist>\n";
  if (!page.error_codes.empty()) {
    xml += para("The library's codes that this function may report:", "    ");
    xml += "    <variablelist>\n";
    for (const int code : page.error_codes)
      for (const ErrorCodeDoc& row : error_codes())
        if (row.code == code)
          xml += "      <varlistentry>\n        <term>" + std::to_string(code) +
                 "</term>\n        <listitem>\n" + para(row.meaning, "          ") +
                 "        </listitem>\n      </varlistentry>\n";
    xml += "    </variablelist>\n";
  }
  xml += "  </refsection>\n";

  xml += "  <refsection>\n    <title>Examples</title>\n"
         "    <programlisting role=\"example\"><![CDATA[\n" +
         page.example + "]]></programlisting>\n  </refsection>\n";

  xml += "  <refsection role=\"see also\">\n    <title>See also</title>\n"
         "    <simplelist type=\"inline\">\n";
  for (const std::string& name : page.see_also)
    xml += "      <member><link linkend=\"" + escaped(name) + "\">" + escaped(name) +
           "</link></member>\n";
  xml += "    </simplelist>\n  </refsection>\n</refentry>\n";
  return xml;
}

}  // namespace tulkvr6::help
