// A stand-in for the Scilab host that loads the gateway: it defines every
// host symbol the gateway leaves undefined, lets a test script what the host
// answers (counts, inputs, refusals, outputs without data, a failing
// allocator) and records every call the gateway makes to it, in order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The interpreter's API context record and the pointer to it.
struct ApiContext {
  char* pstName;
};
extern "C" ApiContext* pvApiCtx;

namespace gwtest {

// An input matrix as the host holds it. Reals and integers go on the data
// stack; texts stay in host memory and are delivered as an array of text
// addresses.
struct HostMatrix {
  char type = 'd';  // 'd', 'i' or 'S'
  int rows = 0;
  int cols = 0;
  std::vector<double> reals;
  std::vector<int> ints;
  std::vector<std::string> texts;
  // Report the dimensions but place no data: for dimensions too large to
  // hold, in calls that must never touch the elements.
  bool without_data = false;
};

// What the host answers; positions count from 1, 0 means "never".
struct HostScript {
  int input_count = 0;   // com_[11] as the interpreter sets it
  int output_count = 1;  // com_[10]
  int refuse_fetch_at = 0;
  int refuse_create_at = 0;
  int null_data_at = 0;  // creation succeeds but its data address is 0
  bool allocation_fails = false;
  // What pvApiCtx holds when the call starts.
  enum class Context { host_record, null, unchanged } context = Context::host_record;
};

struct CreatedVariable {
  int position = 0;
  char type = 'd';
  int rows = 0;
  int cols = 0;
  std::uintptr_t address = 0;  // 0 for an output handed out without data

  const double* reals() const { return reinterpret_cast<const double*>(address); }
  const int* ints() const { return reinterpret_cast<const int*>(address); }
};

struct ErrorRaised {
  int code = 0;
  std::string format;
  std::string argument;  // the one text argument, empty when the format takes none
  const char* argument_address = nullptr;
  std::string message() const;  // format with its %s replaced by the argument
};

struct GatewayCall {
  const char* name = nullptr;
  void* wrapper = nullptr;
  int wrapper_result = -1;
};

struct Allocation {
  std::size_t size = 0;
  std::string file;
  int line = 0;
  void* result = nullptr;
};

// The slot value that marks an output-map slot the gateway did not write.
inline constexpr int kUnmappedSlot = -7;
inline constexpr int kOutputSlotsWatched = 20;

class Host {
 public:
  // Forget every record, clear the stack and the output map, and give the
  // host its own API context record (as a running interpreter has one).
  void reset(const HostScript& script, std::vector<HostMatrix> inputs);

  // Forget the records and outputs of the last call but keep the inputs in
  // place, for calls repeated over the same inputs.
  void rewind();

  // Calls the gateway's entry as the interpreter does for function index i.
  int call(int function_index);

  // Input k (from 1) as placed: its element addresses, for checking what the
  // gateway hands on.
  const HostMatrix& input(int position) const { return inputs_.at(static_cast<std::size_t>(position - 1)); }
  const char* text_address(int position, std::size_t element) const;
  // Where a real input's data lies on the stack.
  const double* real_data(int position) const;

  // Records of the last call.
  const std::vector<std::string>& log() const { return log_; }
  const std::vector<ErrorRaised>& errors() const { return errors_; }
  const std::vector<CreatedVariable>& created() const { return created_; }
  const std::vector<GatewayCall>& gateway_calls() const { return gateway_calls_; }
  const std::vector<Allocation>& allocations() const { return allocations_; }
  int output_slot(int j) const;  // intersci_ slot j, kUnmappedSlot when untouched
  bool nothing_mapped() const;
  int input_count_word() const;  // com_[11] after the call
  const ApiContext* own_context_record() const { return &own_context_; }

  // Used by the host symbols.
  HostScript script_;
  std::vector<HostMatrix> inputs_;
  std::vector<int> input_lr_;
  std::vector<std::vector<char*>> text_arrays_;
  std::size_t stack_used_ = 0;  // doubles
  std::size_t inputs_end_ = 0;
  std::vector<std::string> log_;
  std::vector<ErrorRaised> errors_;
  std::vector<CreatedVariable> created_;
  std::vector<GatewayCall> gateway_calls_;
  std::vector<Allocation> allocations_;
  ApiContext own_context_{nullptr};
  std::size_t heap_records_used_ = 0;

  std::size_t place_on_stack(std::size_t doubles);
};

Host& host();

// Renderings used in the host log, so that tests build expected logs the
// same way.
std::string check_entry(const char* op, std::string_view name, int min, int max,
                        unsigned long name_length);
inline std::string check_entry(const char* op, std::string_view name, int min, int max) {
  return check_entry(op, name, min, max, name.size());
}
std::string fetch_entry(int position, char type);
std::string create_entry(int position, char type, int rows, int cols);
std::string error_entry(int code, std::string_view format, std::string_view argument);

}  // namespace gwtest
