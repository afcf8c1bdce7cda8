#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/files.h"

namespace plumbay {

// The bytes of a bundle with these files: name, then content.
Bytes MakeBundle(const std::map<std::string, std::string>& files);

// The bytes of a pack that the build made from its sources (see plumbay_pack and plumbay_levels_pack).
// Throws if there is none.
Bytes BuiltPack(std::string_view name);

}  // namespace plumbay
