#pragma once

#include <string>

#include "engine/ui/text/text.h"

namespace plumbay {

namespace TextExt {

// Arabic in display order wraps with its beginning on the last line; this rewrites the component's text with
// the lines of each paragraph reversed. `text`, if given, is laid out in place of the component's own. False,
// with nothing changed, unless it takes several lines. A second call leaves the lines as they are.
bool FixArabicLines(Text& component, bool isFixArabic, const std::string& text = {});

}  // namespace TextExt

// Both swap left and right, and leave everything else.
TextAlignment InvertHorizontalTextAlignment(TextAlignment alignment);
Alignment InvertHorizontalTextAnchor(Alignment anchor);

}  // namespace plumbay
