#include "engine/text/layout/line_breaking.h"

#include <algorithm>

namespace plumbay {
namespace {

// The words in reading order; one that no line can hold becomes its single characters.
std::vector<CharacterRange> PiecesOf(const Paragraph& paragraph, const ShapedText& text, float width) {
  std::vector<CharacterRange> pieces;
  for (const CharacterRange& word : paragraph.Words) {
    if (word.Begin == word.End || text.WidthOf(word) <= width) {
      pieces.push_back(word);
      continue;
    }
    for (size_t i = word.Begin; i < word.End; ++i) pieces.push_back({i, i + 1});
  }
  if (paragraph.ReadsFromRight) std::ranges::reverse(pieces);
  return pieces;
}

std::vector<BrokenLine> BreakParagraph(const Paragraph& paragraph, const ShapedText& text, float width) {
  std::vector<BrokenLine> lines;
  for (const CharacterRange& piece : PiecesOf(paragraph, text, width)) {
    if (!lines.empty()) {
      CharacterRange& line = lines.back().Range;
      const CharacterRange longer{std::min(line.Begin, piece.Begin), std::max(line.End, piece.End)};
      if (text.WidthOf(longer) <= width) {
        line = longer;
        continue;
      }
    }
    lines.push_back({piece, &paragraph});
  }
  lines.front().StartsParagraph = true;
  lines.back().EndsParagraph = true;
  return lines;
}

}  // namespace

std::vector<BrokenLine> BreakLines(const ShapedText& text, float width) {
  std::vector<BrokenLine> lines;
  for (const Paragraph& paragraph : text.Paragraphs) {
    const std::vector<BrokenLine> more = BreakParagraph(paragraph, text, width + FitTolerance);
    lines.insert(lines.end(), more.begin(), more.end());
  }
  return lines;
}

void ShortenLine(BrokenLine& line, const ShapedText& text, float width) {
  const float room = width + FitTolerance - (line.HasEllipsis ? text.Ellipsis.Advance : 0);
  const bool fromRight = line.Owner->ReadsFromRight;
  CharacterRange& range = line.Range;
  while (range.Begin < range.End &&
         (text.WidthOf(range) > room || text.Characters[fromRight ? range.Begin : range.End - 1].IsBlank)) {
    if (fromRight) {
      ++range.Begin;
    } else {
      --range.End;
    }
  }
}

}  // namespace plumbay
