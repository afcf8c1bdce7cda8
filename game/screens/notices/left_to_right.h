// A path, an address or a system's sentence amid Arabic keeps its own direction, or its slashes would drift
// to the far end. Nor may it break: Arabic is wrapped in display order, which would put its second half
// first.
#pragma once

#include <string>

namespace plumbay {

// `text` as it stands in any other language.
std::string LeftToRightInArabic(const std::string& text);

}  // namespace plumbay
