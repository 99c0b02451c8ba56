// The member catalog, generated from the same member rows as the wrappers
// and sorted as the gateway table is.
#include "gateway/member_catalog.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

#include "gateway/name_order.h"
#include "gateway/wrappers/all_members.h"

namespace tulkvr6 {
namespace {

template <typename Family>
struct CatalogNames {
  using Traits = FormTraits<typename Family::Form>;
  std::array<const char*, Traits::inputs> inputs;
  std::array<const char*, Traits::outputs> outputs;
};

template <typename Family>
constexpr CatalogNames<Family> names_of(const Member<Family>& member) {
  CatalogNames<Family> names{member.input_names, {}};
  names.outputs[0] = member.name;
  for (std::size_t j = 0; j < member.output_names.size(); ++j) {
    names.outputs[j + 1] = member.output_names[j];
  }
  return names;
}

template <typename Family>
constexpr MemberInfo info_of(const Member<Family>& member, const CatalogNames<Family>& names) {
  using Traits = FormTraits<typename Family::Form>;
  return MemberInfo{member.name,
                    member.ordinal,
                    Family::label,
                    names.inputs,
                    std::string_view{Traits::input_letters.data(), Traits::input_letters.size()},
                    names.outputs,
                    std::string_view{Traits::output_letters.data(), Traits::output_letters.size()},
                    Family::parallel_grain};
}

#define TULKVR6_MEMBER(name, ordinal, Family, inputs, outputs)                         \
  constexpr Member<Family> name##_member{                                            \
      #name, ordinal, {TULKVR6_UNPAREN inputs}, {TULKVR6_UNPAREN outputs}};          \
  static_assert(fully_named(name##_member));                                         \
  constexpr CatalogNames<Family> name##_names = names_of(name##_member);
TULKVR6_ALL_MEMBERS
#undef TULKVR6_MEMBER

#define TULKVR6_MEMBER(name, ...) info_of(name##_member, name##_names),
constexpr MemberInfo member_rows[] = {TULKVR6_ALL_MEMBERS};
#undef TULKVR6_MEMBER

constexpr auto catalog = [] {
  std::array<MemberInfo, std::size(member_rows)> rows{};
  std::copy(std::begin(member_rows), std::end(member_rows), rows.begin());
  std::sort(rows.begin(), rows.end(),
            [](const MemberInfo& a, const MemberInfo& b) { return name_before(a.name, b.name); });
  return rows;
}();

}  // namespace

std::span<const MemberInfo> member_catalog() { return catalog; }

}  // namespace tulkvr6
