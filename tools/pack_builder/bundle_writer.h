// Writes the zip that Bundle reads. The entries carry one fixed date, so that the same files always give the
// same bytes: a server that tags a pack by its bytes then sees a change only when the content changed.
#pragma once

#include <map>
#include <string>

#include "engine/base/files.h"

namespace plumbay {

// The bytes of a bundle with these files: name, then content.
Bytes WriteBundle(const std::map<std::string, std::string>& files);

}  // namespace plumbay
