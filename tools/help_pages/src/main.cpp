// Writes the help page of every function of the toolbox, one <name>.xml per
// member of the catalog, into the folder of its chapter (with the chapter's
// CHAPTER file) inside the folder given as the only argument, and the page of
// the gas names beside the chapters.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "chapters.h"
#include "docbook_page.h"
#include "gases_page.h"
#include "member_catalog.h"
#include "member_page.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " OUTPUT_FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  int failures = 0;
  for (const tulkvr6::help::Chapter& chapter : tulkvr6::help::chapters()) {
    std::filesystem::create_directories(folder / chapter.folder);
    std::ofstream out(folder / chapter.folder / "CHAPTER", std::ios::binary);
    out << "title = " << chapter.title << '\n';
    if (!out) {
      std::cerr << chapter.folder << ": cannot write the chapter's title\n";
      ++failures;
    }
  }
  const auto catalog = tulkvr6::member_catalog();
  for (const tulkvr6::MemberInfo& member : catalog) {
    try {
      const std::string xml =
          tulkvr6::help::docbook_page(tulkvr6::help::document_member(member, catalog));
      const std::string_view chapter = tulkvr6::help::chapter_of(member).folder;
      std::ofstream out(folder / chapter / (std::string(member.name) + ".xml"), std::ios::binary);
      out << xml;
      if (!out) throw std::runtime_error(std::string(member.name) + ": cannot write the page");
    } catch (const std::exception& error) {
      std::cerr << error.what() << '\n';
      ++failures;
    }
  }
  try {
    std::ofstream out(folder / (std::string(tulkvr6::help::kGasesPage) + ".xml"), std::ios::binary);
    out << tulkvr6::help::gases_page_xml();
    if (!out) throw std::runtime_error("cannot write the page");
  } catch (const std::exception& error) {
    std::cerr << tulkvr6::help::kGasesPage << ": " << error.what() << '\n';
    ++failures;
  }
  if (failures) {
    std::cerr << failures << " of " << catalog.size() << " pages not written\n";
    return 1;
  }
  return 0;
}
