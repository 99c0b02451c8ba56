// The bridge's entry for Scilab's addinter, and the trampolines through
// which Scilab calls the functions of the toolbox: each hands the call to the
// gateway's dispatching entry as a Scilab 5 host would, then gives the
// results the gateway mapped back to Scilab.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <new>
#include <string>
#include <utility>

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

void end_call();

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

// The state of the call in progress. There is one call at a time, so one
// record serves them all, and the room its texts took stays for the next.
CallState g_call_state;

void run_call(char* fname, int row, void* context) {
  CallState& call = g_call_state;
  call.context = context;
  call.name = fname;
  call.input_count = *getNbInputArgument(context);
  call.dispatched = false;
  // A bare call asks for no output; the gateway counts it as one, as its
  // Scilab 5 hosts did, and the result becomes ans.
  const int requested = std::max(*getNbOutputArgument(context), 1);

  com_[kComFunctionIndex] = row;
  com_[kComOutputCount] = requested;
  com_[kComInputCount] = call.input_count;
  // Only the slots of the requested outputs are read back.
  for (int j = 1; j <= std::min(requested, kMaxOutputs); ++j) intersci_[kOutputMapBase + j] = 0;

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
  // The pages of stack_ stay with the process: the next large call finds
  // them mapped instead of faulting them in again.
  end_call();
}

void end_call() {
  set_current_call(nullptr);
  g_call_state.forget_variables();
  stack_arena().release_all();
}

int call_row(int row, char* fname, void* context) {
  static bool busy = false;
  if (busy) {
    Scierror(999, "%s: a function of this toolbox is still running; it cannot be called again from within.\n",
             fname);
    return 0;
  }
  if (row == 0) {
    Scierror(999, "%s: not a function of this toolbox.\n", fname);
    return 0;
  }
  busy = true;
  try {
    run_call(fname, row, context);
  } catch (const std::bad_alloc&) {
    end_call();
    Scierror(999, "%s: not enough memory for this call.\n", fname);
  }
  busy = false;
  return 0;
}

// One trampoline per gateway row, chosen when the name is registered, so
// that a call knows its row without looking its name up.
constexpr int kRowTrampolines = 512;

template <int Row>
int row_trampoline(char* fname, void* context) {
  return call_row(Row, fname, context);
}

template <std::size_t... I>
constexpr std::array<OLDGW_FUNC, sizeof...(I)> row_trampolines(std::index_sequence<I...>) {
  return {&row_trampoline<static_cast<int>(I) + 1>...};
}
constexpr auto kTrampolineOfRow = row_trampolines(std::make_index_sequence<kRowTrampolines>{});

// The trampoline for `name`: its row's own, or, for a name that has no row
// or a row beyond them, the one that finds the row by name on each call.
OLDGW_FUNC trampoline_of(const wchar_t* name) {
  // The toolbox's names are short and ASCII; no other name has a row.
  char narrow[128];
  std::size_t length = 0;
  for (; name[length] != L'\0'; ++length) {
    if (length + 1 == sizeof narrow || name[length] < 0 || name[length] > 0x7f) return &call_trampoline;
    narrow[length] = static_cast<char>(name[length]);
  }
  narrow[length] = '\0';
  const int row = gateway_row_of(narrow);
  return row >= 1 && row <= kRowTrampolines ? kTrampolineOfRow[static_cast<std::size_t>(row - 1)]
                                            : &call_trampoline;
}

}  // namespace

int call_trampoline(char* fname, void* context) { return call_row(gateway_row_of(fname), fname, context); }

}  // namespace tulkvr6::bridge

// addinter calls this once for every name of the toolbox, in table order.
extern "C" __attribute__((visibility("default"))) void tulkvr6_scilab_entry(wchar_t* name) {
  addCStackFunction(name, tulkvr6::bridge::trampoline_of(name), L"tulkvr6");
}
