// A dynamic_cast for looking components up, remembered per concrete type. Looking up a component of a type
// that an object lacks walks every base of every component it has, comparing type names as it goes; the
// frame's layout and drawing do it for every object on the screen. Where the cast lands depends only on the
// concrete type of what is cast, so the answer is worked out once per concrete type and kept. The answers
// last asked for sit in a small table that a hash of the type picks a place in, so that the walks up and
// down the tree that look for one type on every object cost a comparison each.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <unordered_map>

namespace plumbay {

namespace detail {

constexpr std::ptrdiff_t NotA = std::numeric_limits<std::ptrdiff_t>::min();

// Where a cast from that concrete type lands, as an offset, or NotA.
struct CastAnswer {
  const std::type_info* Type = nullptr;
  std::ptrdiff_t Offset = NotA;
};

constexpr std::size_t RecentCasts = 64;

inline std::size_t RecentSlot(const std::type_info* type) {
  // Fibonacci hashing: the high bits of the product mix every bit of the address.
  constexpr std::uint64_t Golden = 0x9E3779B97F4A7C15;
  constexpr int Shift = 64 - 6;
  static_assert(std::size_t{1} << (64 - Shift) == RecentCasts);
  return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(type) * Golden) >> Shift);
}

}  // namespace detail

// `from` may be null. Each thread keeps its own answers.
template <class T, class From>
T* CastComponent(From* from) {
  if (!from) return nullptr;
  thread_local std::array<detail::CastAnswer, detail::RecentCasts> recent{};
  const std::type_info* const type = &typeid(*from);
  auto* const start = reinterpret_cast<char*>(from);
  detail::CastAnswer& answer = recent[detail::RecentSlot(type)];
  if (answer.Type != type) {
    // Two types that share a place take turns in it; each is worked out only once.
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> known;
    auto found = known.find(type);
    if (found == known.end()) {
      T* const cast = dynamic_cast<T*>(from);
      found = known.emplace(type, cast ? reinterpret_cast<char*>(cast) - start : detail::NotA).first;
    }
    answer = {type, found->second};
  }
  return answer.Offset == detail::NotA ? nullptr : reinterpret_cast<T*>(start + answer.Offset);
}

}  // namespace plumbay
