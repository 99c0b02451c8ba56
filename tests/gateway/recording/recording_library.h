// A property library that computes nothing: every entry records the
// arguments it receives, writes programmed values through its result
// pointers and returns a programmed value; the last-error entries report an
// error after a chosen call. The executables that hold it define the export
// table themselves, so the gateway binds to these entries when it loads.
#pragma once

#include <string>
#include <vector>

namespace gwtest {

struct LibraryScript {
  // Index (from 0) of the member-entry call after which the last-error code
  // is nonzero; -1 for none.
  int fail_at_call = -1;
  int error_code = 17;
  // A text the host must never treat as a format.
  std::string error_text = "%s%n out of range";
  // The last-error code before the first call.
  int initial_error_code = 0;
  // Returned values of the first member-entry calls; later calls return
  // programmed_result().
  std::vector<double> results;
};

// Programmed values: unlike any input value the tests use, and different
// for every call and every result pointer.
double programmed_result(int call);
int programmed_int_result(int call);
double programmed_pointer_value(int output, int call);  // output counts from 2

struct LibraryRecord {
  // Every library call in order: "6(100.25, 200.25)", "236()", "237()".
  std::vector<std::string> log;
  int entry_calls = 0;
  int error_code = 0;
  const char* error_text_address = nullptr;
};

void reset_library(const LibraryScript& script);
const LibraryRecord& library();

// How the log shows one argument, for building expected logs.
std::string render_argument(double value);
std::string render_argument(int value);
std::string render_argument(const char* text);
std::string render_argument(double* result_pointer);

namespace recording {

// One entry call in the making; its arguments are rendered in order.
class EntryCall {
 public:
  explicit EntryCall(int ordinal);
  void add(double v) { append(render_argument(v)); }
  void add(int v) { append(render_argument(v)); }
  void add(const char* v) { append(render_argument(v)); }
  void add(double* v) {
    append(render_argument(v));
    pointers_.push_back(v);
  }
  // Log the call, write through the pointers, set the last-error code and
  // return the programmed result.
  double finish_real();
  int finish_int();

 private:
  int finish();  // the call's index
  void append(const std::string& argument);
  std::string text_;
  bool first_ = true;
  std::vector<double*> pointers_;
};

int last_error_code();
const char* last_error_text();

}  // namespace recording
}  // namespace gwtest
