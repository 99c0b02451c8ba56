#include "recording_library.h"

#include <cstdio>

namespace gwtest {
namespace {

LibraryScript& script() {
  static LibraryScript s;
  return s;
}

LibraryRecord& record() {
  static LibraryRecord r;
  return r;
}

std::string hex(const void* address) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "@%p", address);
  return buffer;
}

}  // namespace

double programmed_result(int call) { return -1.5 - call; }

int programmed_int_result(int call) { return 7000 + 3 * call; }

double programmed_pointer_value(int output, int call) { return 1000.0 * output + call + 0.75; }

void reset_library(const LibraryScript& s) {
  script() = s;
  record() = LibraryRecord{};
  record().error_code = s.initial_error_code;
}

const LibraryRecord& library() { return record(); }

std::string render_argument(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

std::string render_argument(int value) { return std::to_string(value); }

std::string render_argument(const char* text) {
  if (!text) return "(null text)";
  std::string out(1, '"');  // appended: GCC 12 reports a false -Wrestrict on "\"" + string
  out.append(text);
  out += '"';
  return out + hex(text);
}

std::string render_argument(double* result_pointer) { return hex(result_pointer); }

namespace recording {

EntryCall::EntryCall(int ordinal) : text_(std::to_string(ordinal) + "(") {}

void EntryCall::append(const std::string& argument) {
  if (!first_) text_ += ", ";
  first_ = false;
  text_ += argument;
}

int EntryCall::finish() {
  LibraryRecord& r = record();
  const LibraryScript& s = script();
  const int call = r.entry_calls++;
  r.log.push_back(text_ + ")");
  for (std::size_t j = 0; j < pointers_.size(); ++j) {
    *pointers_[j] = programmed_pointer_value(static_cast<int>(j) + 2, call);
  }
  r.error_code = call == s.fail_at_call ? s.error_code : 0;
  return call;
}

double EntryCall::finish_real() {
  const int call = finish();
  const auto at = static_cast<std::size_t>(call);
  const auto& results = script().results;
  return at < results.size() ? results[at] : programmed_result(call);
}

int EntryCall::finish_int() {
  const int call = finish();
  const auto at = static_cast<std::size_t>(call);
  const auto& results = script().results;
  return at < results.size() ? static_cast<int>(results[at]) : programmed_int_result(call);
}

int last_error_code() {
  record().log.push_back("236()");
  return record().error_code;
}

const char* last_error_text() {
  record().log.push_back("237()");
  record().error_text_address = script().error_text.c_str();
  return record().error_text_address;
}

}  // namespace recording
}  // namespace gwtest
