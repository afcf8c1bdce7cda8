/*
 * Fills lines with the words of each paragraph and cuts a line that must be shorter. Ranges here
 * count positions in reading order, which differ from the characters' indices where a paragraph
 * has a ReadingOrder, so widths are asked through the paragraph.
 */
#include "engine/text/layout/line_breaking.h"

#include <algorithm>
#include <span>

namespace plumbay {
namespace {

// Where each character of the paragraph is read.
std::vector<size_t> PositionsOf(const Paragraph& paragraph) {
  std::vector<size_t> positions(paragraph.ReadingOrder.size());
  for (size_t position = 0; position < positions.size(); ++position) {
    // Inverts the reading order: with a FirstCharacter of 10 and the order 12, 11, 10, character
    // 10 is read at position 12. Without a reading order the result is empty, and positions equal
    // indices.
    positions[paragraph.ReadingOrder[position] - paragraph.FirstCharacter] =
        paragraph.FirstCharacter + position;
  }
  return positions;
}

// The words in reading order, as positions in it; one that no line can hold becomes its single characters.
std::vector<CharacterRange> PiecesOf(const Paragraph& paragraph, const ShapedText& text, float width) {
  const std::vector<size_t> positions = PositionsOf(paragraph);
  std::vector<CharacterRange> pieces;
  for (const CharacterRange& word : paragraph.Words) {
    CharacterRange read = word;
    // The reading order keeps each word together, though not always in the order it stands.
    if (!positions.empty() && word.Begin < word.End) {
      const auto [first, last] = std::ranges::minmax(
          std::span(positions).subspan(word.Begin - paragraph.FirstCharacter, word.End - word.Begin));
      read = {first, last + 1};
    }
    // WidthOf takes indices of characters, hence the word as it stands and not as it is read. An
    // empty word is kept, so that a blank paragraph still gets a line.
    if (read.Begin == read.End || text.WidthOf(word) <= width) {
      pieces.push_back(read);
      continue;
    }
    for (size_t i = read.Begin; i < read.End; ++i) pieces.push_back({i, i + 1});
  }
  if (!positions.empty()) std::ranges::sort(pieces, {}, &CharacterRange::Begin);
  return pieces;
}

std::vector<BrokenLine> BreakParagraph(const Paragraph& paragraph, const ShapedText& text, float width) {
  std::vector<BrokenLine> lines;
  for (const CharacterRange& piece : PiecesOf(paragraph, text, width)) {
    if (!lines.empty()) {
      CharacterRange& line = lines.back().Range;
      const CharacterRange longer{line.Begin, piece.End};
      // The longer range takes in the blanks between the pieces: [0, 5) and [6, 9) become [0, 9)
      // if that fits. If not, the next line begins at 6 and the blank belongs to neither.
      if (text.WidthRead(paragraph, longer) <= width) {
        line = longer;
        continue;
      }
    }
    lines.push_back({piece, &paragraph});
  }
  // There is at least one line, since MakeParagraph gives every paragraph a word, if an empty one.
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
  const Paragraph& paragraph = *line.Owner;
  CharacterRange& range = line.Range;
  // Blanks at the end go even when the line fits, so that an ellipsis follows a visible character.
  // The range may end up empty.
  while (range.Begin < range.End && (text.WidthRead(paragraph, range) > room ||
                                     text.Characters[paragraph.CharacterAt(range.End - 1)].IsBlank)) {
    --range.End;
  }
}

}  // namespace plumbay
