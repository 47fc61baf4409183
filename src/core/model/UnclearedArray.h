#pragma once

// A fixed-size array of plain records whose memory is not cleared first, for large scratch
// arrays that are written in full before they are read (a std::vector would write every
// element twice). The records must be aggregates of plain values, which come to life in the
// memory as they are written.

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

namespace kel::detail {

template <class T>
class UnclearedArray {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

 public:
  UnclearedArray() = default;
  explicit UnclearedArray(std::size_t n)
      : data_(static_cast<T*>(::operator new(n * sizeof(T)))), size_(n) {}

  T& operator[](std::size_t i) { return data_.get()[i]; }
  const T& operator[](std::size_t i) const { return data_.get()[i]; }
  T* data() { return data_.get(); }
  const T* data() const { return data_.get(); }
  std::size_t size() const { return size_; }

 private:
  struct Release {
    void operator()(T* p) const { ::operator delete(p); }
  };
  std::unique_ptr<T, Release> data_;
  std::size_t size_ = 0;
};

}  // namespace kel::detail
