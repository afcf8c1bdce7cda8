#pragma once

#include <string>

#include "engine/ui/text/text.h"

namespace plumbay {

namespace TextExt {

// Whether the component's Arabic takes several lines. The layout itself stacks the lines of Arabic in display
// order from its right end down, at any width and with its colours kept, so nothing needs rewriting: `text`,
// if given, is only laid out in place of the component's own, and stays only if it takes several lines.
bool FixArabicLines(Text& component, bool isFixArabic, const std::string& text = {});

}  // namespace TextExt

// Both swap left and right, and leave everything else.
TextAlignment InvertHorizontalTextAlignment(TextAlignment alignment);
Alignment InvertHorizontalTextAnchor(Alignment anchor);

}  // namespace plumbay
