// The host operations of the gateway interface, on top of Scilab 6's own
// classes for real matrices and its C API for the other types. Inputs are
// copied from Scilab onto stack_ (the gateway reads them there in place),
// outputs are created on stack_ and handed to Scilab by the entry once the
// gateway has mapped them.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

extern "C" {
#include "Scierror.h"
#include "api_scilab.h"
#include "charEncoding.h"
}

#include "double.hxx"

#include "call_state.h"
#include "conversion_chunks.h"
#include "host_layout.h"
#include "integer_input.h"
#include "text_input.h"

extern "C" {
alignas(4096) double stack_[tulkvr6::bridge::kStackCapacity];
int intersci_[tulkvr6::bridge::kOutputMapBase + tulkvr6::bridge::kMaxOutputs + 1];
int com_[tulkvr6::bridge::kComWords];
// The gateway's own API context record; Scilab 6 has none to offer.
ApiContext* pvApiCtx = nullptr;
}

namespace tulkvr6::bridge {

namespace {

CallState* g_call = nullptr;
StackArena g_arena(kStackCapacity);

constexpr const char* kUnknownName = "tulkvr6";

const char* call_name() { return g_call != nullptr ? g_call->name : kUnknownName; }

int name_length(unsigned long length) {
  return static_cast<int>(std::min<unsigned long>(length, INT_MAX));
}

bool check_count(const char* fname, unsigned long length, int count, int minimum, int maximum,
                 int code, const char* what) {
  if (count >= minimum && count <= maximum) return true;
  if (minimum == maximum) {
    Scierror(code, "%.*s: Wrong number of %s arguments: %d expected.\n", name_length(length), fname,
             what, minimum);
  } else {
    Scierror(code, "%.*s: Wrong number of %s arguments: %d to %d expected.\n", name_length(length),
             fname, what, minimum, maximum);
  }
  return false;
}

std::size_t element_count(int rows, int columns) {
  return static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
}

void refuse_size(const char* direction, int argument, int rows, int columns) {
  Scierror(999,
           "%s: %s argument #%d (%d-by-%d) does not fit the toolbox's data stack of %zu numbers "
           "for one call; split it into smaller matrices.\n",
           call_name(), direction, argument, rows, columns, kStackCapacity);
}

void refuse_scilab_error(int position) {
  Scierror(999, "%s: Scilab could not give argument #%d.\n", call_name(), position);
}

// Scilab's variable of input `position`; the caller has checked the position.
scilabVar input_variable(int position) {
  // The C API's variables are Scilab's values under another name.
  return reinterpret_cast<scilabVar>(g_call->inputs[static_cast<std::size_t>(position - 1)]);
}

scilabEnv environment() { return static_cast<scilabEnv>(g_call->context); }

// A matrix of two dimensions; Scilab's hypermatrices have more.
bool is_plain_matrix(scilabVar variable) { return scilab_isHypermat(environment(), variable) == 0; }

// The rows and columns of a plain matrix; false when Scilab gives none.
bool dimensions_of(scilabVar variable, int& rows, int& columns) {
  rows = -1;
  columns = -1;
  scilab_getDim2d(environment(), variable, &rows, &columns);
  return rows >= 0 && columns >= 0;
}

// Scilab's real matrix behind `input`, or null for any other value. Read
// through the interpreter's own class: a few loads, where the C API's
// checked calls cost more than the rest of a scalar call. Once the value is
// known to be a Double, its members are read by their class's own inline
// definitions: called virtually, each would be a call into Scilab, as the
// copies of those definitions here are never the ones its tables point to.
types::Double* real_matrix(scilabVar input) {
  auto* value = reinterpret_cast<types::InternalType*>(input);
  if (!value->isDouble()) return nullptr;
  auto* matrix = value->getAs<types::Double>();
  return matrix->types::Double::isComplex() || matrix->types::GenericType::getDims() > 2 ? nullptr
                                                                                        : matrix;
}

bool fetch_real(int position, Variable& variable) {
  types::Double* matrix = real_matrix(input_variable(position));
  if (matrix == nullptr) {
    Scierror(999, "%s: Wrong type for input argument #%d: A real matrix expected.\n", call_name(),
             position);
    return false;
  }
  const int rows = matrix->types::GenericType::getRows();
  const int columns = matrix->types::GenericType::getCols();
  const std::size_t count = element_count(rows, columns);
  const auto offset = g_arena.reserve_doubles(count);
  if (!offset) {
    refuse_size("input", position, rows, columns);
    return false;
  }
  const double* source = matrix->get();
  double* target = stack_doubles(*offset);
  // A scalar, the most frequent input, without a call of memcpy.
  if (count == 1) {
    *target = *source;
  } else if (count > 0) {
    convert_in_chunks(count, kNumbersPerThread,
                      [source, target](std::size_t begin, std::size_t end) {
                        std::memcpy(target + begin, source + begin,
                                    (end - begin) * sizeof(double));
                        return true;
                      });
  }
  // Field by field: the texts of an unused position are empty already.
  variable.type = 'd';
  variable.rows = rows;
  variable.columns = columns;
  variable.offset = *offset;
  return true;
}

// Reads the data of a Scilab number matrix with `getter` and converts them;
// `read` tells whether Scilab gave the data at all.
template <typename T, typename Data = T, typename Getter>
bool read_integers(Getter getter, scilabVar input, std::size_t count, int* target, bool& read) {
  Data* data = nullptr;
  read = getter(environment(), input, &data) == STATUS_OK;
  if (!read) return false;
  const T* source = reinterpret_cast<const T*>(data);
  return convert_in_chunks(count, kNumbersPerThread,
                           [source, target](std::size_t begin, std::size_t end) {
                             return convert_integers(source + begin, end - begin, target + begin);
                           });
}

bool convert_any(int precision, scilabVar input, std::size_t count, int* target, bool& read) {
  switch (precision) {
    case 0: return read_integers<double>(scilab_getDoubleArray, input, count, target, read);
    // Scilab hands int8 data out as char; read them as the signed bytes they are.
    case SCI_INT8: return read_integers<std::int8_t, char>(scilab_getInteger8Array, input, count, target, read);
    case SCI_UINT8: return read_integers<unsigned char>(scilab_getUnsignedInteger8Array, input, count, target, read);
    case SCI_INT16: return read_integers<short>(scilab_getInteger16Array, input, count, target, read);
    case SCI_UINT16: return read_integers<unsigned short>(scilab_getUnsignedInteger16Array, input, count, target, read);
    case SCI_INT32: return read_integers<int>(scilab_getInteger32Array, input, count, target, read);
    case SCI_UINT32: return read_integers<unsigned int>(scilab_getUnsignedInteger32Array, input, count, target, read);
    case SCI_INT64: return read_integers<long long>(scilab_getInteger64Array, input, count, target, read);
    case SCI_UINT64: return read_integers<unsigned long long>(scilab_getUnsignedInteger64Array, input, count, target, read);
    default: read = false; return false;
  }
}

// Out of line, as fetch_texts: their frames and spills stay out of the
// path of real inputs, the hot one.
[[gnu::noinline]] bool fetch_integer(int position, Variable& variable) {
  scilabVar input = input_variable(position);
  scilabEnv env = environment();
  const int type = scilab_getType(env, input);
  const bool real = type == sci_matrix && scilab_isComplex(env, input) == 0;
  if (!(real || type == sci_ints) || !is_plain_matrix(input)) {
    Scierror(999, "%s: Wrong type for input argument #%d: A real or integer matrix expected.\n",
             call_name(), position);
    return false;
  }
  int rows = 0;
  int columns = 0;
  if (!dimensions_of(input, rows, columns)) {
    refuse_scilab_error(position);
    return false;
  }
  const int precision = real ? 0 : scilab_getIntegerPrecision(env, input);  // 0: a real matrix
  const std::size_t count = element_count(rows, columns);
  const auto offset = g_arena.reserve_int32s(count);
  if (!offset) {
    refuse_size("input", position, rows, columns);
    return false;
  }
  bool read = false;
  const bool exact = convert_any(precision, input, count, stack_int32s(*offset), read);
  if (!read) {
    refuse_scilab_error(position);
    return false;
  }
  if (!exact) {
    Scierror(999,
             "%s: Wrong value for input argument #%d: whole numbers from -2147483648 to "
             "2147483647 expected.\n",
             call_name(), position);
    return false;
  }
  // Field by field: the texts of an unused position are empty already.
  variable.type = 'i';
  variable.rows = rows;
  variable.columns = columns;
  variable.offset = *offset;
  return true;
}

[[gnu::noinline]] bool fetch_texts(int position, Variable& variable) {
  scilabVar input = input_variable(position);
  scilabEnv env = environment();
  const int type = scilab_getType(env, input);
  // Field by field, keeping the room of the texts an earlier call had here.
  variable.type = 'S';
  variable.rows = 0;
  variable.columns = 0;
  // [] stands for an empty matrix of any type, texts included.
  if (type == sci_matrix && scilab_isEmpty(env, input) != 0) return true;
  if (type != sci_strings || !is_plain_matrix(input)) {
    Scierror(999, "%s: Wrong type for input argument #%d: A string matrix expected.\n",
             call_name(), position);
    return false;
  }
  int rows = 0;
  int columns = 0;
  wchar_t** texts = nullptr;
  if (!dimensions_of(input, rows, columns) || scilab_getStringArray(env, input, &texts) != STATUS_OK) {
    Scierror(999, "%s: Scilab could not give argument #%d as texts.\n", call_name(), position);
    return false;
  }
  const std::size_t count = element_count(rows, columns);
  variable.rows = rows;
  variable.columns = columns;
  convert_texts(texts, count, &wide_string_to_UTF8, variable.text_bytes, variable.text_addresses);
  return true;
}

// Unused again, after a fetch that failed.
[[gnu::cold, gnu::noinline]] void forget(Variable& variable) { variable = Variable{}; }

}  // namespace

CallState* current_call() { return g_call; }
void set_current_call(CallState* call) { g_call = call; }
StackArena& stack_arena() { return g_arena; }
double* stack_doubles(std::size_t offset) { return stack_ + offset; }
int* stack_int32s(std::size_t offset) { return reinterpret_cast<int*>(stack_ + offset); }

}  // namespace tulkvr6::bridge

using namespace tulkvr6::bridge;

extern "C" {

int checkrhs_(char* fname, int* iMin, int* iMax, unsigned long fname_len) {
  return check_count(fname, fname_len, com_[kComInputCount], *iMin, *iMax, 77, "input") ? 1 : 0;
}

int checklhs_(char* fname, int* iMin, int* iMax, unsigned long fname_len) {
  return check_count(fname, fname_len, com_[kComOutputCount], *iMin, *iMax, 78, "output") ? 1 : 0;
}

int getrhsvar_(int* number, char* type, int* m, int* n, int* lr, unsigned long type_len) {
  if (g_call == nullptr) {
    Scierror(999, "%s: no call in progress.\n", kUnknownName);
    return 0;
  }
  const int position = *number;
  if (position < 1 || position > g_call->positional_count) {
    Scierror(999, "%s: input argument #%d is missing.\n", call_name(), position);
    return 0;
  }
  Variable& variable = g_call->variables[static_cast<std::size_t>(position)];
  const char letter = type_len == 1 ? type[0] : '?';
  if (variable.type == 0) {
    bool fetched = false;
    try {
      switch (letter) {
        case 'd': fetched = fetch_real(position, variable); break;
        case 'i': fetched = fetch_integer(position, variable); break;
        case 'S': fetched = fetch_texts(position, variable); break;
        default:
          Scierror(999, "%s: the gateway asked for input argument #%d as an unknown type.\n",
                   call_name(), position);
          break;
      }
    } catch (const std::bad_alloc&) {
      // Never let an exception unwind through the gateway.
      Scierror(999, "%s: not enough memory for input argument #%d.\n", call_name(), position);
    }
    if (!fetched) {
      forget(variable);
      return 0;
    }
    g_call->note_position(static_cast<std::size_t>(position));
  } else if (variable.type != letter) {
    Scierror(999, "%s: the gateway asked for input argument #%d as two different types.\n",
             call_name(), position);
    return 0;
  }
  *m = variable.rows;
  *n = variable.columns;
  if (letter == 'S') {
    static char* no_texts[1] = {nullptr};
    char** addresses = variable.text_addresses.empty() ? no_texts : variable.text_addresses.data();
    std::memcpy(lr, &addresses, sizeof addresses);
  } else {
    const std::size_t index = letter == 'd' ? variable.offset : 2 * variable.offset;
    *lr = static_cast<int>(index) + 1;
  }
  return 1;
}

int createvar_(int* number, char* type, int* m, int* n, int* lr, unsigned long type_len) {
  if (g_call == nullptr) {
    Scierror(999, "%s: no call in progress.\n", kUnknownName);
    return 0;
  }
  const int position = *number;
  const char letter = type_len == 1 ? type[0] : '?';
  const int output = position - g_call->input_count;
  if (position <= g_call->input_count || position > kMaxPositions ||
      g_call->variables[static_cast<std::size_t>(position)].type != 0) {
    Scierror(999, "%s: the gateway cannot create a variable at stack position %d.\n", call_name(),
             position);
    return 0;
  }
  if ((letter != 'd' && letter != 'i') || *m < 0 || *n < 0) {
    Scierror(999, "%s: the gateway asked for output argument #%d of an unknown type or size.\n",
             call_name(), output);
    return 0;
  }
  const std::size_t count = element_count(*m, *n);
  const auto offset = letter == 'd' ? g_arena.reserve_doubles(count) : g_arena.reserve_int32s(count);
  if (!offset) {
    refuse_size("output", output, *m, *n);
    return 0;
  }
  // Not cleared: the gateway writes every element of an output before it
  // maps it, and an output it does not map never reaches Scilab.
  // Field by field: the texts of an unused position are empty already.
  Variable& variable = g_call->variables[static_cast<std::size_t>(position)];
  variable.type = letter;
  variable.rows = *m;
  variable.columns = *n;
  variable.offset = *offset;
  g_call->note_position(static_cast<std::size_t>(position));
  *lr = static_cast<int>(letter == 'd' ? *offset : 2 * *offset) + 1;
  return 1;
}

int sci_gateway(char* fname, GatewayWrapper wrapper) {
  if (g_call != nullptr) g_call->dispatched = true;
  if (wrapper != nullptr) wrapper(fname);
  return 0;
}

void* MyHeapAlloc(std::size_t size, const char*, int) { return std::malloc(size); }
}
