// Reads a file without holding it whole.
#pragma once

#include <functional>

#include "engine/base/files.h"

namespace plumbay {

// Hands `consume` the file piece by piece, up to its end. Throws std::filesystem::filesystem_error.
void ForEachChunk(const std::filesystem::path& path, const std::function<void(ByteSpan)>& consume);

}  // namespace plumbay
