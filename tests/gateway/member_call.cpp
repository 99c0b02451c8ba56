#include "member_call.h"

#include <dlfcn.h>

#include <sstream>
#include <stdexcept>

namespace gwtest {

const Member& member_named(std::string_view name) {
  for (const Member& m : kMembers) {
    if (m.name == name) return m;
  }
  throw std::invalid_argument("no member " + std::string(name));
}

std::vector<std::string> split_names(std::string_view names) {
  std::vector<std::string> out;
  std::istringstream in{std::string(names)};
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

std::vector<std::string> later_input_names(const Member& m) {
  return split_names(m.later_input_names);
}

std::vector<std::string> later_output_names(const Member& m) {
  return split_names(m.later_output_names);
}

HostMatrix distinct_input(char type, int position, int rows, int cols) {
  HostMatrix matrix;
  matrix.type = type;
  matrix.rows = rows;
  matrix.cols = cols;
  const int count = rows > 0 && cols > 0 ? rows * cols : 0;
  for (int k = 0; k < count; ++k) {
    switch (type) {
      case 'd':
        matrix.reals.push_back(100.0 * position + k + 0.25);
        break;
      case 'i':
        matrix.ints.push_back(100 * position + k);
        break;
      default:
        matrix.texts.push_back(k == 0 ? "" : "gas " + std::to_string(position) + "." +
                                                 std::to_string(k));
        break;
    }
  }
  return matrix;
}

std::vector<HostMatrix> distinct_inputs(const Member& m, int rows, int cols) {
  std::vector<HostMatrix> inputs;
  for (std::size_t p = 0; p < m.input_count(); ++p) {
    inputs.push_back(distinct_input(m.input_types[p], static_cast<int>(p) + 1, rows, cols));
  }
  return inputs;
}

HostScript exact_counts(const Member& m) {
  HostScript script;
  script.input_count = static_cast<int>(m.input_count());
  script.output_count = static_cast<int>(m.output_count());
  return script;
}

int call_member(const Member& m, const HostScript& script, std::vector<HostMatrix> inputs,
                const LibraryScript& library_script) {
  host().reset(script, std::move(inputs));
  reset_library(library_script);
  return host().call(gateway_row(m.name));
}

std::vector<std::string> count_checks(const Member& m) {
  const int n = static_cast<int>(m.input_count());
  const int k = static_cast<int>(m.output_count());
  return {check_entry("checkrhs", m.name, n, n), check_entry("checklhs", m.name, k, k)};
}

std::vector<std::string> fetches(const Member& m, int last_position) {
  std::vector<std::string> out;
  for (int p = 1; p <= last_position; ++p) {
    out.push_back(fetch_entry(p, m.input_types[static_cast<std::size_t>(p - 1)]));
  }
  return out;
}

std::vector<std::string> creations(const Member& m, int last_output, int rows, int cols) {
  std::vector<std::string> out;
  const int n = static_cast<int>(m.input_count());
  for (int j = 1; j <= last_output; ++j) {
    out.push_back(create_entry(n + j, m.output_types[static_cast<std::size_t>(j - 1)], rows, cols));
  }
  return out;
}

std::string dimension_error(const Member& m, std::string_view input_name) {
  return error_entry(999,
                     "%s: argument " + std::string(input_name) +
                         ": dimension of this argument matrix doesn't equal to previous one.",
                     m.name);
}

std::string missing_data_error(const Member& m, int output) {
  if (output == 1) {
    return error_entry(999, "%s: Function " + std::string(m.name) + ": can't create output matrix.",
                       m.name);
  }
  const std::string name = later_output_names(m).at(static_cast<std::size_t>(output - 2));
  return error_entry(
      999, "%s: Function " + name + ": can't create matrix for output parameter " + name + ".",
      m.name);
}

std::string library_error(std::string_view text) {
  return error_entry(999, "Kelvara 6.5 error: %s", text);
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

const CreatedVariable* created_at(int position) {
  for (const CreatedVariable& v : host().created()) {
    if (v.position == position) return &v;
  }
  return nullptr;
}

std::string expected_entry_call(const Member& m, std::size_t k) {
  std::string call = std::to_string(m.ordinal) + "(";
  std::vector<std::string> arguments;
  for (std::size_t p = 0; p < m.input_count(); ++p) {
    const int position = static_cast<int>(p) + 1;
    const HostMatrix& input = host().input(position);
    switch (input.type) {
      case 'd':
        arguments.push_back(render_argument(input.reals.at(k)));
        break;
      case 'i':
        arguments.push_back(render_argument(input.ints.at(k)));
        break;
      default:
        arguments.push_back(render_argument(host().text_address(position, k)));
        break;
    }
  }
  const int n = static_cast<int>(m.input_count());
  for (int j = 2; j <= static_cast<int>(m.output_count()); ++j) {
    const CreatedVariable* output = created_at(n + j);
    double* element = output ? reinterpret_cast<double*>(output->address) + k : nullptr;
    arguments.push_back(render_argument(element));
  }
  for (std::size_t a = 0; a < arguments.size(); ++a) call += (a ? ", " : "") + arguments[a];
  return call + ")";
}

std::vector<std::string> expected_element_calls(const Member& m, std::size_t count) {
  std::vector<std::string> calls;
  for (std::size_t k = 0; k < count; ++k) {
    calls.push_back(expected_entry_call(m, k));
    if (m.reads_last_error) calls.push_back("236()");
  }
  return calls;
}

void* exported_wrapper(const Member& m) {
  return dlsym(RTLD_DEFAULT, ("sci_" + std::string(m.name)).c_str());
}

}  // namespace gwtest
