#include "modules/localization/right_to_left/text_ext.h"

#include "engine/base/strings.h"

namespace plumbay {
namespace {

// Paragraphs were shaped one by one, so they already stand in the order of reading.
std::string ReverseWrappedLines(std::string_view text, const std::vector<TextLine>& lines) {
  std::vector<std::string_view> reordered;
  std::ptrdiff_t paragraphStart = 0;
  for (const TextLine& line : lines) {
    if (line.StartsParagraph) paragraphStart = std::ssize(reordered);
    reordered.insert(reordered.begin() + paragraphStart, text.substr(line.Begin, line.Length));
  }
  return Join(reordered, "\n");
}

}  // namespace

bool TextExt::FixArabicLines(Text& component, bool isFixArabic, const std::string& text) {
  if (!isFixArabic) return false;
  const std::string previous = component.GetText();
  const TextOverflow overflow = component.Overflow();
  component.SetOverflow(TextOverflow::Overflow);
  if (!text.empty()) component.SetText(text);

  const bool hasSeveralLines = component.Lines().size() > 1;
  component.SetText(hasSeveralLines ? ReverseWrappedLines(component.GetText(), component.Lines()) : previous);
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
  const int column = place % 3;
  return static_cast<Alignment>(place - column + (2 - column));
}

}  // namespace plumbay
