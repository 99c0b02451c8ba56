// The bridge's entry for Scilab's addinter, and the trampolines through
// which Scilab calls the functions of the toolbox: each hands the call to the
// gateway's dispatching entry as a Scilab 5 host would, then gives the
// results the gateway mapped back to Scilab.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <new>
#include <string>
#include <utility>

extern "C" {
#include "Scierror.h"
#include "c_gateway_prototype.h"
#include "addfunction.h"
#include "lasterror.h"
}

#include "context.hxx"
#include "double.hxx"
#include "function.hxx"
#include "gatewaystruct.hxx"

#include "call_state.h"
#include "call_trampoline.h"
#include "conversion_chunks.h"
#include "function_index.h"
#include "functions_without_row.h"
#include "member_catalog.h"
#include "host_layout.h"

namespace tulkvr6::bridge {

namespace {

// What Scilab hands a function of its own kind (types::OptFunction).
struct CallInterface {
  int input_count;  // named arguments included
  types::InternalType* const* inputs;
  int positional_count;
  int output_count;
  types::typed_list* outputs;
};

void end_call();

// Appends Scilab's next output, made from the variable the gateway mapped to it.
void deliver_output(const CallState& call, const Variable& variable) {
  // Integer results reach the user as real matrices, as under Scilab 5.
  double* data = nullptr;
  auto* output = new types::Double(variable.rows, variable.columns, &data);
  const std::size_t count =
      static_cast<std::size_t>(variable.rows) * static_cast<std::size_t>(variable.columns);
  if (variable.type == 'd') {
    const double* doubles = stack_doubles(variable.offset);
    // A scalar, the most frequent result, without a call of memcpy.
    if (count == 1) {
      *data = *doubles;
    } else if (count > 0) {
      convert_in_chunks(count, kNumbersPerThread,
                        [doubles, data](std::size_t begin, std::size_t end) {
                          std::memcpy(data + begin, doubles + begin,
                                      (end - begin) * sizeof(double));
                          return true;
                        });
    }
  } else {
    const int* integers = stack_int32s(variable.offset);
    convert_in_chunks(count, kNumbersPerThread,
                      [integers, data](std::size_t begin, std::size_t end) {
                        for (std::size_t k = begin; k < end; ++k) data[k] = integers[k];
                        return true;
                      });
  }
  // Room for every output was reserved, so this cannot throw and leak it.
  call.outputs->push_back(output);
}

// False after an error, with nothing given to Scilab.
bool deliver_outputs(CallState& call, int requested) {
  // Every slot is checked before anything is created, so that a faulty map
  // gives an error and no partial result.
  for (int j = 1; j <= requested; ++j) {
    const int position = intersci_[kOutputMapBase + j];
    const char type = position < 1 || position > kMaxPositions
                          ? 0
                          : call.variables[static_cast<std::size_t>(position)].type;
    // Numbers only: no function of the toolbox returns texts.
    if (type != 'd' && type != 'i') {
      Scierror(999, "%s: the gateway returned no value for output argument #%d.\n", call.name, j);
      return false;
    }
  }
  types::typed_list& outputs = *call.outputs;
  try {
    outputs.reserve(static_cast<std::size_t>(requested));
    for (int j = 1; j <= requested; ++j) {
      const int position = intersci_[kOutputMapBase + j];
      deliver_output(call, call.variables[static_cast<std::size_t>(position)]);
    }
  } catch (const std::bad_alloc&) {
    // No partial result: what was made is dropped again.
    for (types::InternalType* output : outputs) delete output;
    outputs.clear();
    throw;
  }
  return true;
}

// The state of the call in progress. There is one call at a time, so one
// record serves them all, and the room its texts took stays for the next.
CallState g_call_state;
// What the C API's calls take as their environment (the host reads integer
// and text inputs through them); Scilab's own functions get none.
types::GatewayCStruct g_c_api_environment;

// Runs the call and tells whether it ended without an error; Scilab takes
// the outputs only then.
bool run_call(const char* fname, int row, const CallInterface& scilab) {
  CallState& call = g_call_state;
  call.context = &g_c_api_environment;
  call.name = fname;
  call.input_count = scilab.input_count;
  call.inputs = scilab.inputs;
  call.positional_count = scilab.positional_count;
  call.outputs = scilab.outputs;
  call.dispatched = false;
  // A bare call counts as asking for one output, as under Scilab 5 hosts;
  // the result becomes ans.
  const int requested = std::max(scilab.output_count, 1);

  com_[kComFunctionIndex] = row;
  com_[kComOutputCount] = requested;
  com_[kComInputCount] = call.input_count;
  // Only the slots of the requested outputs are read back.
  for (int j = 1; j <= std::min(requested, kMaxOutputs); ++j) intersci_[kOutputMapBase + j] = 0;

  stack_arena().release_all();
  set_current_call(&call);
  sci_tulkvr6_lib_();
  bool delivered = false;
  if (isError() == 0) {
    if (!call.dispatched) {
      Scierror(999, "%s: the gateway did not run this call through the bridge's sci_gateway.\n", fname);
    } else if (requested > kMaxOutputs) {
      Scierror(999, "%s: Wrong number of output arguments.\n", fname);
    } else {
      delivered = deliver_outputs(call, requested);
    }
  }
  // The pages of stack_ stay with the process: the next large call finds
  // them mapped instead of faulting them in again.
  end_call();
  return delivered;
}

void end_call() {
  set_current_call(nullptr);
  g_call_state.forget_variables();
  stack_arena().release_all();
}

bool g_busy = false;

// Refuses a call that comes while another one runs; false when it did.
bool first_call(const char* fname) {
  if (!g_busy) return true;
  Scierror(999, "%s: a function of this toolbox is still running; it cannot be called again from within.\n",
           fname);
  return false;
}

// Runs the call of gateway row `row`; false after an error.
bool call_row(int row, const CallInterface& scilab) {
  const char* fname = member_catalog()[static_cast<std::size_t>(row - 1)].name;
  bool succeeded = false;
  if (first_call(fname)) {
    g_busy = true;
    try {
      succeeded = run_call(fname, row, scilab);
    } catch (const std::bad_alloc&) {
      end_call();
      Scierror(999, "%s: not enough memory for this call.\n", fname);
    }
    g_busy = false;
  }
  if (succeeded) return true;
  // Scilab raises the error from the message Scierror recorded; the flag
  // that tells this call had an error is the bridge's to clear, so that the
  // next call starts without one.
  resetError();
  return false;
}

// One function per gateway row, chosen when its name is registered, so that
// a call knows its row without looking its name up.
constexpr int kRowFunctions = 512;

// Registered as Scilab registers its own functions: Scilab hands these the
// list of its input values and nothing else to set up per call (its
// C-function wrapper would build an environment record with a copy of the
// name, and size the output list, on every call).
template <int Row>
types::Function::ReturnValue row_function(types::typed_list& in, types::optional_list& named,
                                          int output_count, types::typed_list& out) {
  // Named arguments count as inputs, as they did for Scilab's stack-style
  // functions: one too many fails the count check, and one in the place of
  // a positional input is missing when the gateway fetches it.
  const int positional = static_cast<int>(in.size());
  const CallInterface scilab{positional + static_cast<int>(named.size()), in.data(), positional,
                             output_count, &out};
  return call_row(Row, scilab) ? types::Function::OK : types::Function::Error;
}

template <std::size_t... I>
constexpr std::array<types::Function::GW_FUNC_OPT, sizeof...(I)> row_functions(
    std::index_sequence<I...>) {
  return {&row_function<static_cast<int>(I) + 1>...};
}
constexpr auto kFunctionOfRow = row_functions(std::make_index_sequence<kRowFunctions>{});

// The row of a registered name, 0 when it has none.
int row_of_registered(const wchar_t* name) {
  // The toolbox's names are short and ASCII; no other name has a row.
  char narrow[128];
  std::size_t length = 0;
  for (; name[length] != L'\0'; ++length) {
    if (length + 1 == sizeof narrow || name[length] < 0 || name[length] > 0x7f) return 0;
    narrow[length] = static_cast<char>(name[length]);
  }
  narrow[length] = '\0';
  return gateway_row_of(narrow);
}

}  // namespace

int call_trampoline(char* fname, void* /*context*/) {
  if (first_call(fname)) {
    if (gateway_row_of(fname) == 0) {
      Scierror(999, "%s: not a function of this toolbox.\n", fname);
    } else {
      Scierror(999, "%s: the bridge has no function for this row of the gateway table.\n", fname);
    }
  }
  return 0;
}

}  // namespace tulkvr6::bridge

// addinter calls this once for every name of the toolbox, in table order.
// A name with a row gets its row's own function, a function without a row
// its own; any other name gets the trampoline that refuses it when called.
extern "C" __attribute__((visibility("default"))) void tulkvr6_scilab_entry(wchar_t* name) {
  using namespace tulkvr6::bridge;
  const int row = row_of_registered(name);
  if (row >= 1 && row <= kRowFunctions) {
    symbol::Context::getInstance()->addFunction(types::Function::createFunction(
        std::wstring(name), kFunctionOfRow[static_cast<std::size_t>(row - 1)], L"tulkvr6"));
  } else if (!register_function_without_row(name)) {
    addCStackFunction(name, &call_trampoline, L"tulkvr6");
  }
}
