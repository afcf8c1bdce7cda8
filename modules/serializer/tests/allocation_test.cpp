#include <gtest/gtest.h>

#include <cstdlib>

#include "modules/serializer/tests/sample_records.h"

namespace {
thread_local int Allocations = 0;
}

// Not inlined, or GCC takes the malloc and free inside for a mismatch with new and delete.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++Allocations;
  return std::malloc(std::max<std::size_t>(size, 1));
}
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace plumbay {

TEST(Serializer, WritesAContainerWithOneAllocation) {
  const Everything record = FullRecord();
  const int before = Allocations;
  const Bytes bytes = EverythingContainer::SerializeContainer(record);
  EXPECT_EQ(Allocations - before, 1);
}

}  // namespace plumbay
