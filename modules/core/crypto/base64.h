// Standard Base64: padded with "=", without line breaks.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/files.h"

namespace plumbay {

// Both throw FormatError when the cryptography library cannot be loaded.
std::string ToBase64(ByteSpan bytes);
// Throws FormatError.
Bytes FromBase64(std::string_view text);

}  // namespace plumbay
