#pragma once

#include <vector>

#include "engine/text/layout/shaped_text.h"

namespace plumbay {

// Ems by which a line may be too long and still fit: a rectangle sized to a text must hold it despite
// rounding.
constexpr float FitTolerance = 0.002f;

struct BrokenLine {
  CharacterRange Range;  // Positions in the order its paragraph is read, without the blanks at the break.
  const Paragraph* Owner = nullptr;
  bool StartsParagraph = false;  // Its first line in reading order.
  bool EndsParagraph = false;
  bool HasEllipsis = false;
};

// Fills lines of `width` ems word by word, in reading order; a word wider than that is split. A paragraph
// that reads from the right is filled from its end, so its first line holds the text's right end and the
// short line comes last, whatever width the text is given and whatever colours its characters carry; a run
// of left-to-right text in it is filled from the run's left end, so an address starts on the higher line.
std::vector<BrokenLine> BreakLines(const ShapedText& text, float width);

// Drops the characters read last until the line fits, leaving room for an ellipsis if it has one.
void ShortenLine(BrokenLine& line, const ShapedText& text, float width);

}  // namespace plumbay
