/*
 * Tells whether a text breaks into several lines, and swaps left and right in two kinds of
 * alignment value.
 */
#include "modules/localization/right_to_left/text_ext.h"

namespace plumbay {

bool TextExt::FixArabicLines(Text& component, bool isFixArabic, const std::string& text) {
  if (!isFixArabic) return false;
  const std::string previous = component.GetText();
  const TextOverflow overflow = component.Overflow();
  // Lines are counted under this mode, and the component's own mode comes back on either outcome.
  component.SetOverflow(TextOverflow::Overflow);
  if (!text.empty()) component.SetText(text);
  const bool hasSeveralLines = component.Lines().size() > 1;
  if (!hasSeveralLines) component.SetText(previous);
  component.SetOverflow(overflow);
  return hasSeveralLines;
}

TextAlignment InvertHorizontalTextAlignment(TextAlignment alignment) {
  if (alignment.Horizontal == HorizontalAlignment::Left)
    return {HorizontalAlignment::Right, alignment.Vertical};
  if (alignment.Horizontal == HorizontalAlignment::Right)
    return {HorizontalAlignment::Left, alignment.Vertical};
  return alignment;
}

Alignment InvertHorizontalTextAnchor(Alignment anchor) {
  if (anchor > Alignment::BottomRight) return anchor;
  const int place = static_cast<int>(anchor);
  // Places run in rows of three: 8 has column 2, so 8 - 2 + 0 gives 6, while column 1 stays.
  const int column = place % 3;
  return static_cast<Alignment>(place - column + (2 - column));
}

}  // namespace plumbay
