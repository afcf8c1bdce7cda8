#pragma once

#include <map>
#include <string>

#include "engine/base/files.h"

namespace plumbay {

// The bytes of a bundle with these files: name, then content.
Bytes MakeBundle(const std::map<std::string, std::string>& files);

}  // namespace plumbay
