// The chapters of the help, by what their functions compute. Scilab's help
// builder makes a chapter of each folder of help/en_US (titled by the folder's
// CHAPTER file), lists the chapters in the order of their folder names, after
// the pages outside them (the overview), and names the chapter in each page's
// breadcrumb.
#pragma once

#include <span>
#include <string_view>

#include "member_catalog.h"

namespace tulkvr6::help {

struct Chapter {
  std::string_view folder;  // "01_water_by_argument_pair"
  std::string_view title;   // "Water and steam by argument pair"
};

// Every chapter, in the order the help browser lists them.
std::span<const Chapter> chapters();

// The chapter of a function's page. Throws std::invalid_argument, naming the
// member, when the catalog gives no codes of its name (see function_codes.h).
const Chapter& chapter_of(const MemberInfo& member);

}  // namespace tulkvr6::help
