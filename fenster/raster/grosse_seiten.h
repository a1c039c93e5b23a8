#pragma once

#include <cstddef>
#include <new>

// Memory for the large pixel buffers (a 1024 x 740 picture is 3 MB). Where
// Linux offers transparent huge pages, a buffer of 2 MB or more is mapped in
// huge pages: the first touch of a picture then costs two page faults instead
// of some 750, which on a virtual machine took 9 ms of a 100 ms start. Smaller
// buffers, and other systems, take ordinary memory.
void* grosse_seiten_holen(std::size_t bytes);
void grosse_seiten_freigeben(void* speicher, std::size_t bytes) noexcept;

// The allocator of a std::vector that holds such a buffer.
template <typename T>
struct GrosseSeiten {
  using value_type = T;

  GrosseSeiten() = default;
  template <typename U>
  GrosseSeiten(const GrosseSeiten<U>&) noexcept {}

  T* allocate(std::size_t n) { return static_cast<T*>(grosse_seiten_holen(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { grosse_seiten_freigeben(p, n * sizeof(T)); }

  template <typename U>
  bool operator==(const GrosseSeiten<U>&) const noexcept {
    return true;
  }
};
