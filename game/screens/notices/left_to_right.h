// A path, an address or a system's sentence amid Arabic keeps its own direction, or its slashes would drift
// to the far end. A line breaks it only after a slash, as it would in any other language, never at a space
// in it nor inside a name.
#pragma once

#include <string>

namespace plumbay {

// `text` as it stands in any other language.
std::string LeftToRightInArabic(const std::string& text);

}  // namespace plumbay
