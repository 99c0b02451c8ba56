// The bridge's entry for Scilab's addinter, and the one trampoline through
// which Scilab calls every function of the toolbox: it hands the call to the
// gateway's dispatching entry as a Scilab 5 host would, then gives the
// results the gateway mapped back to Scilab.
#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <new>
#include <string>

extern "C" {
#include "Scierror.h"
#include "api_scilab.h"
#include "c_gateway_prototype.h"
#include "addfunction.h"
#include "lasterror.h"
}

#include "call_state.h"
#include "call_trampoline.h"
#include "function_index.h"
#include "host_layout.h"

namespace tulkvr6::bridge {

namespace {

// Creates Scilab's output j from the variable the gateway mapped to it.
bool deliver_output(const CallState& call, int j, const Variable& variable) {
  const int position = call.input_count + j;
  // Integer results reach the user as real matrices, as under Scilab 5.
  SciErr error =
      variable.type == 'd'
          ? createMatrixOfDouble(call.context, position, variable.rows, variable.columns,
                                 stack_doubles(variable.offset))
          : createMatrixOfDoubleAsInteger(call.context, position, variable.rows, variable.columns,
                                          stack_int32s(variable.offset));
  if (error.iErr != 0) {
    Scierror(999, "%s: Scilab could not take output argument #%d (%d-by-%d).\n", call.name, j,
             variable.rows, variable.columns);
    return false;
  }
  AssignOutputVariable(call.context, j) = position;
  return true;
}

void deliver_outputs(CallState& call, int requested) {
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
      return;
    }
  }
  for (int j = 1; j <= requested; ++j) {
    const int position = intersci_[kOutputMapBase + j];
    if (!deliver_output(call, j, call.variables[static_cast<std::size_t>(position)])) return;
  }
  returnArguments(call.context);
}

void run_call(char* fname, int row, void* context) {
  CallState call;
  call.context = context;
  call.name = fname;
  call.input_count = *getNbInputArgument(context);
  // A bare call asks for no output; the gateway counts it as one, as its
  // Scilab 5 hosts did, and the result becomes ans.
  const int requested = std::max(*getNbOutputArgument(context), 1);

  com_[kComFunctionIndex] = row;
  com_[kComOutputCount] = requested;
  com_[kComInputCount] = call.input_count;
  for (int j = 1; j <= kMaxOutputs; ++j) intersci_[kOutputMapBase + j] = 0;

  StackArena& arena = stack_arena();
  arena.release_all();
  set_current_call(&call);
  sci_tulkvr6_lib_();
  if (isError() == 0) {
    if (!call.dispatched) {
      Scierror(999, "%s: the gateway did not run this call through the bridge's sci_gateway.\n", fname);
    } else if (requested > kMaxOutputs) {
      Scierror(999, "%s: Wrong number of output arguments.\n", fname);
    } else {
      deliver_outputs(call, requested);
    }
  }
  set_current_call(nullptr);
  release_stack_pages(arena.used());
  arena.release_all();
}

}  // namespace

int call_trampoline(char* fname, void* context) {
  static bool busy = false;
  if (busy) {
    Scierror(999, "%s: a function of this toolbox is still running; it cannot be called again from within.\n",
             fname);
    return 0;
  }
  const int row = gateway_row_of(fname);
  if (row == 0) {
    Scierror(999, "%s: not a function of this toolbox.\n", fname);
    return 0;
  }
  busy = true;
  try {
    run_call(fname, row, context);
  } catch (const std::bad_alloc&) {
    set_current_call(nullptr);
    Scierror(999, "%s: not enough memory for this call.\n", fname);
  }
  busy = false;
  return 0;
}

}  // namespace tulkvr6::bridge

// addinter calls this once for every name of the toolbox, in table order.
extern "C" __attribute__((visibility("default"))) void tulkvr6_scilab_entry(wchar_t* name) {
  addCStackFunction(name, &tulkvr6::bridge::call_trampoline, L"tulkvr6");
}
