// Bump allocation of variables on the bridge's fixed data stack stack_.
// A call's variables are laid out one after the other; the whole arena is
// released when the call ends. A request that does not fit is refused, so the
// host can raise a clear error instead of writing past the end.
#pragma once

#include <cstddef>
#include <optional>

namespace tulkvr6::bridge {

class StackArena {
 public:
  explicit StackArena(std::size_t capacity_doubles) : capacity_(capacity_doubles) {}

  // Reserves room for `count` 8-byte doubles; returns the 0-based offset of
  // the first, in doubles, or nothing when the arena would overflow.
  std::optional<std::size_t> reserve_doubles(std::size_t count) {
    if (count > capacity_ - used_) return std::nullopt;
    const std::size_t offset = used_;
    used_ += count;
    return offset;
  }
  // Reserves room for `count` 32-bit integers, 8-byte aligned; returns the
  // 0-based offset in doubles, as reserve_doubles does.
  std::optional<std::size_t> reserve_int32s(std::size_t count) {
    // Two integers share one double's room; an odd count rounds up.
    return reserve_doubles(count / 2 + count % 2);
  }

  void release_all() { used_ = 0; }
  std::size_t used() const { return used_; }
  std::size_t capacity() const { return capacity_; }

 private:
  std::size_t capacity_;
  std::size_t used_ = 0;
};

}  // namespace tulkvr6::bridge
