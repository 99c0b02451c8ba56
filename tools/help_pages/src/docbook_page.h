// Writes a help page as a Scilab 6 help XML document (a DocBook refentry).
#pragma once

#include <string>

#include "member_page.h"

namespace tulkvr6::help {

std::string docbook_page(const MemberPage& page);

}  // namespace tulkvr6::help
