// Writes the names of the toolbox's functions, one per line, in gateway-table
// order: the list with which Scilab's addinter registers them, so that each
// name's position is its row in the table.
#include <cstdio>
#include <fstream>

#include "member_catalog.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
    return 2;
  }
  std::ofstream out(argv[1], std::ios::trunc);
  for (const tulkvr6::MemberInfo& member : tulkvr6::member_catalog()) out << member.name << '\n';
  out.close();
  if (!out) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
