// What the bridge knows about the Scilab call in progress: Scilab's context,
// and the variables of each stack position as the gateway fetched or created
// them. There is at most one call at a time: the bridge is not reentrant.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "growable_array.h"
#include "host_layout.h"
#include "stack_arena.h"

namespace types {
class InternalType;
}

namespace tulkvr6::bridge {

// Room of stack_, in doubles (256 MiB); see README.md for what fits.
inline constexpr std::size_t kStackCapacity = std::size_t{1} << 25;

// The room for texts that a position keeps for the next call, in bytes:
// enough for the texts of small calls, which then allocate nothing; the
// room of a large text matrix is freed when its call ends.
inline constexpr std::size_t kKeptTextRoom = std::size_t{1} << 20;

struct Variable {
  char type = 0;  // 'd', 'i' or 'S'; 0 while the position is unused
  int rows = 0;
  int columns = 0;
  std::size_t offset = 0;  // 'd' and 'i': where the data begin in stack_, in doubles
  // 'S': the texts' UTF-8 bytes, each ended by a NUL, owned by the bridge
  // for the length of the call, and the array of their addresses that the
  // gateway reads.
  GrowableArray<char> text_bytes;
  GrowableArray<char*> text_addresses;
};

struct CallState {
  void* context = nullptr;    // the environment the C API's calls take
  const char* name = nullptr; // the name the function was called under
  int input_count = 0;        // inputs Scilab actually passed, named ones included
  types::InternalType* const* inputs = nullptr;  // Scilab's positional input values
  int positional_count = 0;   // how many of those there are
  std::vector<types::InternalType*>* outputs = nullptr;  // where Scilab takes the results
  // Set by the bridge's sci_gateway. Scilab 6 exports a sci_gateway too, and
  // a gateway bound to that one would still run its wrappers; this is how
  // the entry knows that the call went the bridge's way.
  bool dispatched = false;
  std::array<Variable, kMaxPositions + 1> variables{};  // index = stack position
  // Positions 1 to this one may hold variables; the rest are unused.
  std::size_t used_positions = 0;

  // Marks position `position` as holding a variable from now on.
  void note_position(std::size_t position) { used_positions = std::max(used_positions, position); }
  // Unused again, keeping the room of small texts for the next call.
  void forget_variables() {
    for (std::size_t k = 1; k <= used_positions; ++k) {
      Variable& variable = variables[k];
      variable.type = 0;
      variable.text_bytes.clear_keeping(kKeptTextRoom);
      variable.text_addresses.clear_keeping(kKeptTextRoom);
    }
    used_positions = 0;
  }
};

// The call in progress, or null between calls.
CallState* current_call();
void set_current_call(CallState* call);

StackArena& stack_arena();
double* stack_doubles(std::size_t offset);
int* stack_int32s(std::size_t offset);

}  // namespace tulkvr6::bridge
