/*
 * Demangles type names, falling back to the raw name on failure.
 */
#include "engine/base/readable_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace plumbay {

std::string ReadableName(std::type_index type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return readable ? readable.get() : type.name();
}

std::string ShortReadableName(std::type_index type) {
  const std::string name = ReadableName(type);
  // Searches back from the first '<', so "a::B<c::D>" gives "B<c::D>"; without a colon, npos + 1
  // wraps to 0.
  return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace plumbay
