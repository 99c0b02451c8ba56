// The content of one function's help page, assembled from the member catalog
// and the documentation table; docbook_page.h turns it into Scilab help XML.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "member_catalog.h"

namespace tulkvr6::help {

struct Parameter {
  std::string name;
  std::string description;
};

// Texts may mark code with backquotes (`kvrHPT(p, t)`); everything else is
// plain text that the XML writer escapes.
struct MemberPage {
  std::string name;
  std::string purpose;
  std::string synopsis;
  std::vector<Parameter> parameters;  // inputs, then results
  std::vector<std::string> description;
  std::vector<std::string> errors;
  std::vector<int> error_codes;  // library codes that the function may report
  std::string example;           // Scilab lines
  std::vector<std::string> see_also;
};

// Throws std::invalid_argument, naming the member, when the documentation
// table and the catalog disagree about it (unknown code, other inputs).
MemberPage document_member(const MemberInfo& member, std::span<const MemberInfo> catalog);

}  // namespace tulkvr6::help
