// A path, an address or a system's sentence amid Arabic keeps its own direction, or its slashes would drift
// to the far end. It stays on one line where a line can hold it, rather than break at a space or a slash;
// one wider than a line is cut where the line ends and read on from the next.
#pragma once

#include <string>

namespace plumbay {

// `text` as it stands in any other language.
std::string LeftToRightInArabic(const std::string& text);

}  // namespace plumbay
