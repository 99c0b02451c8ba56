// Driving one member through the gateway's entry as the interpreter does,
// with inputs whose every element is distinct, and building the host and
// library logs that the member must produce.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/scriptable_host.h"
#include "member_tables.h"
#include "recording/recording_library.h"

namespace gwtest {

// Test parameters show as the member's name.
inline void PrintTo(const Member& m, std::ostream* os) { *os << m.name; }

// The member of that name; throws when there is none.
const Member& member_named(std::string_view name);

std::vector<std::string> split_names(std::string_view names);
std::vector<std::string> later_input_names(const Member& m);
std::vector<std::string> later_output_names(const Member& m);

// Input `position` (from 1) of type `type`: element k of every input differs
// from every other element of every input. Text 0 is the empty text.
HostMatrix distinct_input(char type, int position, int rows, int cols);
std::vector<HostMatrix> distinct_inputs(const Member& m, int rows, int cols);

// A script that asks for exactly the member's counts.
HostScript exact_counts(const Member& m);

// Resets host and library, then calls the member through the entry.
int call_member(const Member& m, const HostScript& script, std::vector<HostMatrix> inputs,
                const LibraryScript& library_script = {});

// Expected host log pieces.
std::vector<std::string> count_checks(const Member& m);
std::vector<std::string> fetches(const Member& m, int last_position);
std::vector<std::string> creations(const Member& m, int last_output, int rows, int cols);
std::string dimension_error(const Member& m, std::string_view input_name);
std::string missing_data_error(const Member& m, int output);  // output counts from 1
std::string library_error(std::string_view text);

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts);

// Expected library call for element k, from what the host holds: the
// inputs' elements and the element addresses of the created outputs 2..K.
std::string expected_entry_call(const Member& m, std::size_t k);
// Entry then last-error code for elements 0..count-1 (no code for members
// that never read it).
std::vector<std::string> expected_element_calls(const Member& m, std::size_t count);

// The created output at stack position `position`, or null.
const CreatedVariable* created_at(int position);

// The wrapper the gateway exports for a member, looked up by name.
void* exported_wrapper(const Member& m);

}  // namespace gwtest
