// kvrTHREADS: reads, and with an argument sets, how many threads compute the
// elements of one call (gateway/element_threads.h).
#include <cmath>
#include <string>
#include <string_view>

extern "C" {
#include "Scierror.h"
#include "lasterror.h"
}

#include "context.hxx"
#include "double.hxx"
#include "function.hxx"

#include "element_threads.h"
#include "functions_without_row.h"

namespace tulkvr6::bridge {
namespace {

// The count a 1-by-1 real whole number from 1 to the maximum asks for, or 0.
int requested_count(types::InternalType* value) {
  if (!value->isDouble()) return 0;
  auto* matrix = value->getAs<types::Double>();
  if (matrix->isComplex() || matrix->getSize() != 1) return 0;
  const double count = matrix->get(0);
  if (!(count >= 1 && count <= max_element_threads) || std::floor(count) != count) return 0;
  return static_cast<int>(count);
}

bool run_threads_function(const types::typed_list& in, const types::optional_list& named,
                          int output_count, types::typed_list& out) {
  const char* name = element_threads_function_name;
  if (in.size() + named.size() > 1) {
    Scierror(77, "%s: Wrong number of input arguments: %d to %d expected.\n", name, 0, 1);
    return false;
  }
  if (output_count > 1) {
    Scierror(78, "%s: Wrong number of output arguments: %d expected.\n", name, 1);
    return false;
  }
  if (!named.empty()) {
    Scierror(999, "%s: Wrong type for input argument #%d: A real scalar expected.\n", name, 1);
    return false;
  }
  if (in.size() == 1) {
    const int count = requested_count(in[0]);
    if (count == 0) {
      Scierror(999, "%s: Wrong value for input argument #%d: a whole number from 1 to %d expected.\n",
               name, 1, max_element_threads);
      return false;
    }
    set_element_threads(count);
  }
  out.push_back(new types::Double(static_cast<double>(element_threads())));
  return true;
}

types::Function::ReturnValue threads_function(types::typed_list& in, types::optional_list& named,
                                              int output_count, types::typed_list& out) {
  if (run_threads_function(in, named, output_count, out)) return types::Function::OK;
  // As for the gateway's functions: Scilab raises the recorded message, and
  // the next call of the toolbox starts without an error.
  resetError();
  return types::Function::Error;
}

}  // namespace

bool register_function_without_row(const wchar_t* name) {
  const std::string_view threads = element_threads_function_name;
  if (std::wstring(threads.begin(), threads.end()) != name) return false;
  symbol::Context::getInstance()->addFunction(
      types::Function::createFunction(std::wstring(name), &threads_function, L"tulkvr6"));
  return true;
}

}  // namespace tulkvr6::bridge
