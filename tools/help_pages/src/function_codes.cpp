#include "function_codes.h"

#include <stdexcept>
#include <string>

#include "catalog/functions.h"

namespace tulkvr6::help {
namespace {

struct CodedName {
  std::string_view name;
  FunctionCodes codes;
};

#define TULKVR6_FUNCTION(name, ordinal, form, family, inputs, outputs, quantity, qualifier, \
                         argument_code, given_quantity, range)                              \
  CodedName{#name, FunctionCodes{std::string_view(#name).starts_with("kvrg"), quantity,      \
                                 qualifier, argument_code, given_quantity, range}},
constexpr CodedName kCodedNames[] = {TULKVR6_CATALOG_FUNCTIONS};
#undef TULKVR6_FUNCTION

}  // namespace

FunctionCodes codes_of(std::string_view name) {
  for (const CodedName& row : kCodedNames)
    if (row.name == name && !row.codes.argument_code.empty()) return row.codes;
  throw std::invalid_argument(std::string(name) + ": the catalog gives no codes of this name");
}

}  // namespace tulkvr6::help
