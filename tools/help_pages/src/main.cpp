// Writes the help page of every function of the toolbox, one <name>.xml per
// member of the catalog, into the folder given as the only argument.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "docbook_page.h"
#include "member_catalog.h"
#include "member_page.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " OUTPUT_FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  const auto catalog = tulkvr6::member_catalog();
  int failures = 0;
  for (const tulkvr6::MemberInfo& member : catalog) {
    try {
      const std::string xml =
          tulkvr6::help::docbook_page(tulkvr6::help::document_member(member, catalog));
      std::ofstream out(folder / (std::string(member.name) + ".xml"), std::ios::binary);
      out << xml;
      if (!out) throw std::runtime_error(std::string(member.name) + ": cannot write the page");
    } catch (const std::exception& error) {
      std::cerr << error.what() << '\n';
      ++failures;
    }
  }
  if (failures) {
    std::cerr << failures << " of " << catalog.size() << " pages not written\n";
    return 1;
  }
  return 0;
}
