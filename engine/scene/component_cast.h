// A dynamic_cast for looking components up, remembered per concrete type. Looking up a component of a type
// that an object lacks walks every base of every component it has, comparing type names as it goes; the
// frame's layout and drawing do it for every object on the screen. Where the cast lands depends only on the
// concrete type of what is cast, so the answer is worked out once per concrete type and kept.
#pragma once

#include <cstddef>
#include <limits>
#include <typeinfo>
#include <unordered_map>

namespace plumbay {

// `from` may be null. Each thread keeps its own answers.
template <class T, class From>
T* CastComponent(From* from) {
  constexpr std::ptrdiff_t NotA = std::numeric_limits<std::ptrdiff_t>::min();
  if (!from) return nullptr;
  thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  const std::type_info* const type = &typeid(*from);
  auto* const start = reinterpret_cast<char*>(from);
  auto known = offsets.find(type);
  if (known == offsets.end()) {
    T* const cast = dynamic_cast<T*>(from);
    known = offsets.emplace(type, cast ? reinterpret_cast<char*>(cast) - start : NotA).first;
  }
  return known->second == NotA ? nullptr : reinterpret_cast<T*>(start + known->second);
}

}  // namespace plumbay
