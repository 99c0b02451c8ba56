#include "stack_arena.h"

namespace tulkvr6::bridge {

std::optional<std::size_t> StackArena::reserve_doubles(std::size_t count) {
  if (count > capacity_ - used_) return std::nullopt;
  const std::size_t offset = used_;
  used_ += count;
  return offset;
}

std::optional<std::size_t> StackArena::reserve_int32s(std::size_t count) {
  // Two integers share one double's room; an odd count rounds up.
  return reserve_doubles(count / 2 + count % 2);
}

}  // namespace tulkvr6::bridge
