// Reads the test tables (if97-verification.csv, reference-values.csv): one
// row per check value, with the columns
// function, in1, in2, ... (as many as the table's header names), expected,
// rtol, table, consistent, note[, result], in the library's units. Fields
// may be quoted with "...". The optional
// result column names which output of a multi-output function the row
// checks (the output names of the gateway's member tables); empty for the
// returned value.
#pragma once

#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tulkvr6_test {

struct VerificationRow {
  int line = 0;  // in the file, the header being line 1
  std::string function;
  std::vector<double> inputs;  // the filled input columns, in argument order
  std::vector<std::string> input_texts;  // the same as written (NaN above for a text)
  double expected = 0.0;
  double rtol = 0.0;
  std::string table;
  std::optional<double> consistent;
  std::string note;
  std::string result;
};

// A whole field as a number, or NaN for a text (a gas specification).
inline double number_or_nan(const std::string& field) {
  char* end = nullptr;
  const double value = std::strtod(field.c_str(), &end);
  return end == field.c_str() + field.size() ? value : std::numeric_limits<double>::quiet_NaN();
}

inline std::vector<std::string> split_csv_line(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else if (c != '\r') {
      fields.back() += c;
    }
  }
  return fields;
}

// Reads TULKVR6_SHARED_DATA_DIR/<file_name>; throws when the file is missing
// or a row is malformed, so that a lost table cannot pass as an empty one.
inline std::vector<VerificationRow> read_verification_csv(const std::string& file_name) {
  const std::string path = std::string(TULKVR6_SHARED_DATA_DIR) + "/" + file_name;
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::vector<VerificationRow> rows;
  std::string line;
  std::getline(in, line);
  const std::vector<std::string> header = split_csv_line(line);
  auto column = [&](const std::string& name) -> std::size_t {
    for (std::size_t i = 0; i < header.size(); ++i) {
      if (header[i] == name) return i;
    }
    return header.size();
  };
  // in1, in2, ...: as many input columns as the table has.
  std::vector<std::size_t> input_columns;
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (header[i].size() > 2 && header[i].rfind("in", 0) == 0) input_columns.push_back(i);
  }
  for (const char* required : {"function", "in1", "expected", "rtol", "table", "consistent", "note"}) {
    if (column(required) == header.size()) {
      throw std::runtime_error("unexpected header in " + path + ": " + line);
    }
  }
  const std::size_t result_column = column("result");
  for (int number = 2; std::getline(in, line); ++number) {
    if (line.empty()) continue;
    const std::vector<std::string> f = split_csv_line(line);
    if (f.size() != header.size()) throw std::runtime_error("malformed row in " + path + ": " + line);
    VerificationRow row;
    row.line = number;
    row.function = f[column("function")];
    for (std::size_t i : input_columns) {
      if (!f[i].empty()) {
        row.input_texts.push_back(f[i]);
        row.inputs.push_back(number_or_nan(row.input_texts.back()));
      }
    }
    row.expected = std::stod(f[column("expected")]);
    row.rtol = std::stod(f[column("rtol")]);
    row.table = f[column("table")];
    if (!f[column("consistent")].empty()) row.consistent = std::stod(f[column("consistent")]);
    row.note = f[column("note")];
    if (result_column < header.size()) row.result = f[result_column];
    rows.push_back(std::move(row));
  }
  return rows;
}

// The rows whose function is one of the given names.
inline std::vector<VerificationRow> rows_of(const std::vector<VerificationRow>& rows,
                                            const std::vector<std::string>& functions) {
  std::vector<VerificationRow> selected;
  for (const VerificationRow& row : rows) {
    for (const std::string& name : functions) {
      if (row.function == name) selected.push_back(row);
    }
  }
  return selected;
}

}  // namespace tulkvr6_test
