// A package knows its resources only by the hashes of their names.
#pragma once

#include <cstdint>
#include <string_view>

namespace plumbay::HashValue {

// The lookup2 function, but over the name's UTF-16 units where that takes bytes. Packages rely on this.
std::uint32_t Hash(std::string_view name);

}  // namespace plumbay::HashValue
