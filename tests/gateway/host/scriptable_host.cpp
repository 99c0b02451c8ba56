#include "scriptable_host.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstddef>
#include <cstring>
#include <stdexcept>

// The host symbols, with C linkage and exported from the executable so that
// the gateway's undefined references bind to them when it is loaded.
#define GWTEST_HOST_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Large enough for a benchmark call over a million elements: two inputs and
// one output.
constexpr std::size_t kStackDoubles = std::size_t{1} << 22;
constexpr int kOutputMapBase = 7168;

}  // namespace

using GatewayWrapper = int (*)(char*);

extern "C" {
alignas(16) __attribute__((visibility("default"))) double stack_[kStackDoubles];
__attribute__((visibility("default"))) int intersci_[kOutputMapBase + 64];
__attribute__((visibility("default"))) int com_[64];
__attribute__((visibility("default"))) ApiContext* pvApiCtx;
}

extern "C" int sci_tulkvr6_lib_(void);

namespace gwtest {
namespace {

// Built by appending: GCC 12 reports a false -Wrestrict on "\"" + string.
std::string quoted(std::string_view text) {
  std::string out(1, '"');
  out.append(text);
  out += '"';
  return out;
}

// Stack index of a data address: doubles count in 8-byte words, integers in
// 4-byte words, both from 1 at the start of stack_.
int stack_index(std::size_t double_offset, char type) {
  const std::size_t words = type == 'i' ? double_offset * 2 : double_offset;
  return static_cast<int>(words) + 1;
}

// The index whose data address, stack_ + (lr - 1) * word size computed in
// unsigned arithmetic, is 0. Needs stack_ below 2^31 words: the test
// executables are linked without PIE.
int null_data_index(char type) {
  const std::uintptr_t word = type == 'i' ? 4 : 8;
  const std::uintptr_t base = reinterpret_cast<std::uintptr_t>(stack_);
  if (base % word != 0 || base / word > 0x7fffffffu) {
    throw std::logic_error("stack_ is not addressable by a 32-bit index");
  }
  return 1 - static_cast<int>(base / word);
}

std::size_t elements(int rows, int cols) {
  if (rows <= 0 || cols <= 0) return 0;
  return static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
}

}  // namespace

Host& host() {
  static Host instance;
  return instance;
}

std::string ErrorRaised::message() const {
  const auto at = format.find("%s");
  if (at == std::string::npos) return format;
  return format.substr(0, at) + argument + format.substr(at + 2);
}

std::string check_entry(const char* op, std::string_view name, int min, int max,
                        unsigned long name_length) {
  return std::string(op) + "(" + quoted(name) + ", " + std::to_string(min) + ", " +
         std::to_string(max) + ", " + std::to_string(name_length) + ")";
}

std::string fetch_entry(int position, char type) {
  return "getrhsvar(" + std::to_string(position) + ", " + quoted(std::string(1, type)) + ", 1)";
}

std::string create_entry(int position, char type, int rows, int cols) {
  return "createvar(" + std::to_string(position) + ", " + quoted(std::string(1, type)) + ", " +
         std::to_string(rows) + ", " + std::to_string(cols) + ", 1)";
}

std::string error_entry(int code, std::string_view format, std::string_view argument) {
  return "Scierror(" + std::to_string(code) + ", " + quoted(format) + ", " + quoted(argument) + ")";
}

std::size_t Host::place_on_stack(std::size_t doubles) {
  if (doubles > kStackDoubles - stack_used_) throw std::length_error("test host stack is full");
  const std::size_t offset = stack_used_;
  stack_used_ += doubles;
  return offset;
}

void Host::reset(const HostScript& script, std::vector<HostMatrix> inputs) {
  script_ = script;
  inputs_ = std::move(inputs);
  input_lr_.clear();
  text_arrays_.assign(inputs_.size(), {});
  inputs_end_ = 0;
  rewind();
  std::fill(std::begin(com_), std::end(com_), 0);
  switch (script.context) {
    case HostScript::Context::host_record:
      own_context_.pstName = nullptr;
      pvApiCtx = &own_context_;
      break;
    case HostScript::Context::null:
      pvApiCtx = nullptr;
      break;
    case HostScript::Context::unchanged:
      break;
  }
  for (std::size_t k = 0; k < inputs_.size(); ++k) {
    HostMatrix& m = inputs_[k];
    const std::size_t n = elements(m.rows, m.cols);
    if (m.without_data || m.type == 'S') {
      input_lr_.push_back(1);
      if (m.type == 'S' && !m.without_data) {
        if (m.texts.size() != n) throw std::logic_error("text count differs from dimensions");
        for (std::string& t : m.texts) text_arrays_[k].push_back(t.data());
      }
      continue;
    }
    if (m.type == 'd') {
      if (m.reals.size() != n) throw std::logic_error("real count differs from dimensions");
      const std::size_t at = place_on_stack(n);
      std::copy(m.reals.begin(), m.reals.end(), stack_ + at);
      input_lr_.push_back(stack_index(at, 'd'));
    } else {
      if (m.ints.size() != n) throw std::logic_error("integer count differs from dimensions");
      const std::size_t at = place_on_stack((n + 1) / 2);
      std::copy(m.ints.begin(), m.ints.end(), reinterpret_cast<int*>(stack_ + at));
      input_lr_.push_back(stack_index(at, 'i'));
    }
  }
  inputs_end_ = stack_used_;
}

void Host::rewind() {
  stack_used_ = inputs_end_;
  log_.clear();
  errors_.clear();
  created_.clear();
  gateway_calls_.clear();
  allocations_.clear();
  std::fill(std::begin(intersci_), std::end(intersci_), kUnmappedSlot);
}

int Host::call(int function_index) {
  com_[8] = function_index;
  com_[10] = script_.output_count;
  com_[11] = script_.input_count;
  return sci_tulkvr6_lib_();
}

const char* Host::text_address(int position, std::size_t element) const {
  return text_arrays_.at(static_cast<std::size_t>(position - 1)).at(element);
}

const double* Host::real_data(int position) const {
  return stack_ + input_lr_.at(static_cast<std::size_t>(position - 1)) - 1;
}

int Host::output_slot(int j) const { return intersci_[kOutputMapBase + j]; }

bool Host::nothing_mapped() const {
  for (int j = 1; j <= kOutputSlotsWatched; ++j) {
    if (output_slot(j) != kUnmappedSlot) return false;
  }
  return true;
}

int Host::input_count_word() const { return com_[11]; }

}  // namespace gwtest

using gwtest::host;

GWTEST_HOST_EXPORT int checkrhs_(char* fname, int* iMin, int* iMax, unsigned long fname_len) {
  host().log_.push_back(gwtest::check_entry("checkrhs", fname, *iMin, *iMax, fname_len));
  return com_[11] >= *iMin && com_[11] <= *iMax;
}

GWTEST_HOST_EXPORT int checklhs_(char* fname, int* iMin, int* iMax, unsigned long fname_len) {
  host().log_.push_back(gwtest::check_entry("checklhs", fname, *iMin, *iMax, fname_len));
  return com_[10] >= *iMin && com_[10] <= *iMax;
}

// An input is delivered only as its own type; a real matrix asked for as
// text (or the reverse) is refused, as the interpreter refuses it.
GWTEST_HOST_EXPORT int getrhsvar_(int* number, char* type, int* m, int* n, int* lr,
                                  unsigned long type_len) {
  gwtest::Host& h = host();
  const int position = *number;
  h.log_.push_back("getrhsvar(" + std::to_string(position) + ", \"" +
                   std::string(type, type_len) + "\", " + std::to_string(type_len) + ")");
  if (position == h.script_.refuse_fetch_at) return 0;
  if (position < 1 || static_cast<std::size_t>(position) > h.inputs_.size()) return 0;
  const std::size_t k = static_cast<std::size_t>(position - 1);
  const gwtest::HostMatrix& matrix = h.inputs_[k];
  if (type_len != 1 || type[0] != matrix.type) return 0;
  *m = matrix.rows;
  *n = matrix.cols;
  if (matrix.type == 'S') {
    char** array = h.text_arrays_[k].data();
    std::memcpy(lr, &array, sizeof array);  // a full pointer, as the host writes it
  } else {
    *lr = h.input_lr_[k];
  }
  return 1;
}

GWTEST_HOST_EXPORT int createvar_(int* number, char* type, int* m, int* n, int* lr,
                                  unsigned long type_len) {
  gwtest::Host& h = host();
  const int position = *number;
  h.log_.push_back("createvar(" + std::to_string(position) + ", \"" +
                   std::string(type, type_len) + "\", " + std::to_string(*m) + ", " +
                   std::to_string(*n) + ", " + std::to_string(type_len) + ")");
  if (position == h.script_.refuse_create_at) return 0;
  if (type_len != 1 || (type[0] != 'd' && type[0] != 'i')) return 0;
  const char t = type[0];
  gwtest::CreatedVariable v{position, t, *m, *n, 0};
  if (position == h.script_.null_data_at) {
    *lr = gwtest::null_data_index(t);
  } else {
    const std::size_t count = gwtest::elements(*m, *n);
    const std::size_t at = h.place_on_stack(t == 'i' ? (count + 1) / 2 : count);
    *lr = gwtest::stack_index(at, t);
    v.address = reinterpret_cast<std::uintptr_t>(stack_ + at);
  }
  h.created_.push_back(v);
  return 1;
}

GWTEST_HOST_EXPORT int sci_gateway(char* fname, GatewayWrapper wrapper) {
  gwtest::GatewayCall call{fname, reinterpret_cast<void*>(wrapper), -1};
  const std::size_t at = host().gateway_calls_.size();
  host().gateway_calls_.push_back(call);
  const int result = wrapper(fname);
  host().gateway_calls_[at].wrapper_result = result;
  return 0;
}

GWTEST_HOST_EXPORT void* MyHeapAlloc(size_t size, const char* file, int line) {
  // Records live until the process ends, like the interpreter's own.
  alignas(std::max_align_t) static unsigned char records[64][32];
  gwtest::Host& h = host();
  void* result = nullptr;
  if (!h.script_.allocation_fails && size <= sizeof records[0] &&
      h.heap_records_used_ < std::size(records)) {
    result = records[h.heap_records_used_++];
    std::memset(result, 0xA5, sizeof records[0]);
  }
  h.allocations_.push_back({size, file ? file : "(null)", line, result});
  return result;
}

// The gateway passes exactly one text argument, and only when the format
// asks for it; it is read only then.
GWTEST_HOST_EXPORT int Scierror(int code, const char* format, ...) {
  gwtest::ErrorRaised e;
  e.code = code;
  e.format = format ? format : "(null)";
  if (e.format.find("%s") != std::string::npos) {
    va_list args;
    va_start(args, format);
    e.argument_address = va_arg(args, const char*);
    va_end(args);
    e.argument = e.argument_address ? e.argument_address : "(null)";
  }
  host().log_.push_back(gwtest::error_entry(e.code, e.format, e.argument));
  host().errors_.push_back(e);
  return 0;
}
