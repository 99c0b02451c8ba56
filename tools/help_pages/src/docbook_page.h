// Writes a help page as a Scilab 6 help XML document (a DocBook refentry).
#pragma once

#include <string>
#include <string_view>

#include "member_page.h"

namespace tulkvr6::help {

std::string docbook_page(const MemberPage& page);

// Plain text for XML, with `code` spans turned into literals.
std::string xml_text(std::string_view text);

}  // namespace tulkvr6::help
