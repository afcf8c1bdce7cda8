// Asking the cache for memory before it is read, so that several reads wait on memory at once rather than
// one after another. Objects reached through pointers lie all over the heap.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plumbay {

constexpr size_t CacheLine = 64;

// Every line from the start of `first` to the end of `last`.
template <class First, class Last>
void PrefetchSpan(const First* first, const Last* last) {
  const uintptr_t end = reinterpret_cast<uintptr_t>(last) + sizeof(Last) - 1;
  for (uintptr_t line = reinterpret_cast<uintptr_t>(first) & ~(CacheLine - 1); line <= end; line += CacheLine)
    __builtin_prefetch(reinterpret_cast<const void*>(line));
}

}  // namespace plumbay
