// The dispatching entry sci_tulkvr6_lib_ and the gateway table through
// which it reaches the wrappers.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "catalog/functions.h"
#include "gateway/exported.h"
#include "gateway/host_interface.h"
#include "gateway/name_order.h"
#include "gateway/wrappers/all_members.h"

#define TULKVR6_MEMBER(name, ...) extern "C" TULKVR6_EXPORTED int sci_##name(char* fname);
TULKVR6_ALL_MEMBERS
#undef TULKVR6_MEMBER

namespace tulkvr6 {
namespace {

using GatewayCaller = int (*)(char* fname, GatewayWrapper wrapper);

struct GatewayRow {
  GatewayCaller caller;  // always the host's generic caller
  GatewayWrapper wrapper;
  const char* name;
};

#define TULKVR6_MEMBER(name, ...) GatewayRow{&sci_gateway, &sci_##name, #name},
constexpr GatewayRow member_rows[] = {TULKVR6_ALL_MEMBERS};
#undef TULKVR6_MEMBER
constexpr std::size_t function_count = std::size(member_rows);

// A family missing from all_members.h would leave its functions without a
// row (and their wrappers unexported).
#define TULKVR6_FUNCTION(...) +1
static_assert(function_count == 0 TULKVR6_CATALOG_FUNCTIONS,
              "a family of the catalog is not listed in all_members.h");
#undef TULKVR6_FUNCTION

// Row i (from 1) is the function the host calls with index i, so the host
// must register the names in this order: sorted, as the catalog is not.
constexpr auto gateway_table = [] {
  std::array<GatewayRow, function_count> rows{};
  std::copy(std::begin(member_rows), std::end(member_rows), rows.begin());
  std::sort(rows.begin(), rows.end(),
            [](const GatewayRow& a, const GatewayRow& b) { return name_before(a.name, b.name); });
  return rows;
}();

constexpr bool strictly_ascending() {
  for (std::size_t i = 1; i < gateway_table.size(); ++i) {
    if (compare_names(gateway_table[i - 1].name, gateway_table[i].name) >= 0) return false;
  }
  return true;
}
static_assert(strictly_ascending(), "two names are equal when case is ignored");

constexpr int own_error_code = 999;
constexpr int function_index_word = 8;
constexpr int input_count_word = 11;
constexpr int api_context_line = 758;

}  // namespace
}  // namespace tulkvr6

extern "C" TULKVR6_EXPORTED int sci_tulkvr6_lib_() {
  using namespace tulkvr6;
  if (com_[input_count_word] < 0) com_[input_count_word] = 0;

  const int index = com_[function_index_word];
  if (index < 1 || index > static_cast<int>(function_count)) {
    char text[96];
    std::snprintf(text, sizeof text, "sci_tulkvr6_lib: function index %d is outside 1 to %zu.",
                  index, function_count);
    Scierror(own_error_code, "%s", text);
    return 0;
  }
  const GatewayRow& row = gateway_table[static_cast<std::size_t>(index - 1)];

  if (pvApiCtx == nullptr) {
    void* record = MyHeapAlloc(sizeof(void*), "sci_tulkvr6_lib", api_context_line);
    if (record == nullptr) {
      // Nothing is dispatched without the record; the next call tries again.
      Scierror(own_error_code, "%s", "sci_tulkvr6_lib: cannot allocate the API context record.");
      return 0;
    }
    pvApiCtx = static_cast<ApiContext*>(record);
  }
  // The host's interface takes names as char*; it only reads them.
  char* name = const_cast<char*>(row.name);
  pvApiCtx->pstName = name;
  row.caller(name, row.wrapper);
  return 0;
}
