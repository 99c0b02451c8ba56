#include "function_index.h"

#include <string_view>

#include "member_catalog.h"
#include "name_order.h"

namespace tulkvr6::bridge {

int gateway_row_of(const char* name) {
  return row_of_name(member_catalog(), name,
                     [](const MemberInfo& member) { return std::string_view(member.name); });
}

}  // namespace tulkvr6::bridge
