// An array of trivial elements whose room can stay from call to call and
// whose new elements are left uninitialised: the bridge writes every element
// it hands out, and clearing a large text matrix's room first would cost as
// much as copying it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>

namespace tulkvr6::bridge {

template <typename T>
class GrowableArray {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  // `count` more elements at the end, uninitialised; the address of the
  // first. Keeps the elements before. Throws std::bad_alloc.
  T* extend(std::size_t count) {
    if (count > room_ - size_) {
      const std::size_t room = std::max(size_ + count, 2 * room_);
      std::unique_ptr<T[]> grown(new T[room]);
      if (size_ > 0) std::memcpy(grown.get(), data_.get(), size_ * sizeof(T));
      data_ = std::move(grown);
      room_ = room;
    }
    T* const added = data_.get() + size_;
    size_ += count;
    return added;
  }
  void clear() { size_ = 0; }
  // Empty, keeping the room only while it is at most `bytes` large.
  void clear_keeping(std::size_t bytes) {
    size_ = 0;
    if (room_ * sizeof(T) > bytes) {
      data_.reset();
      room_ = 0;
    }
  }
  T* data() { return data_.get(); }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

 private:
  std::unique_ptr<T[]> data_;
  std::size_t room_ = 0;
  std::size_t size_ = 0;
};

}  // namespace tulkvr6::bridge
