// Writes the names of the toolbox's functions, one per line: into the first
// file those of the gateway table, in its order (the list with which Scilab's
// addinter registers them, so that each name's position is its row in the
// table), into the second the catalog's functions without a row, which the
// bridge registers by name.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string_view>

#include "catalog/functions.h"
#include "element_threads.h"
#include "member_catalog.h"

namespace {

#define TULKVR6_FUNCTION_WITHOUT_ROW(name) #name,
constexpr const char* functions_without_row[] = {TULKVR6_CATALOG_WITHOUT_ROW};
#undef TULKVR6_FUNCTION_WITHOUT_ROW
// The bridge has a function of its own for this one name alone.
static_assert(std::size(functions_without_row) == 1 &&
                  std::string_view(functions_without_row[0]) == tulkvr6::element_threads_function_name,
              "the catalog's functions without a row are not the one the bridge registers");

template <typename WriteNames>
bool write_list(const char* path, WriteNames write_names) {
  std::ofstream out(path, std::ios::trunc);
  write_names(out);
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <gateway function list> <list of functions without a row>\n",
                 argv[0]);
    return 2;
  }
  if (!write_list(argv[1], [](std::ofstream& out) {
        for (const tulkvr6::MemberInfo& member : tulkvr6::member_catalog()) {
          out << member.name << '\n';
        }
      })) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  if (!write_list(argv[2], [](std::ofstream& out) {
        for (const char* name : functions_without_row) out << name << '\n';
      })) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
