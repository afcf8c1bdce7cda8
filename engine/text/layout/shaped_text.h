// A text as glyphs and words. It is measured in ems, so trying another size or width only breaks lines anew.
#pragma once

#include <string_view>
#include <vector>

#include "engine/text/font_face.h"
#include "engine/text/layout/markup.h"

namespace plumbay {

struct ShapedCharacter : MarkedCharacter {
  const FontFace* Face = nullptr;
  GlyphId Glyph = 0;
  float X = 0;  // From the start of the text, as if it were one line.
  float Advance = 0;
  bool IsBlank = false;
};

// Indices of characters.
struct CharacterRange {
  size_t Begin = 0;
  size_t End = 0;
};

// The characters between two line feeds. Its lines are made in the order it is read, which is the order its
// characters stand in unless it reads from the right: a position in that order counts from the index of the
// paragraph's first character, as the indices do.
struct Paragraph {
  uint32_t FirstByte = 0;
  size_t FirstCharacter = 0;
  // What must stay on one line if it can, without the blanks after it, as it stands from left to right. An
  // empty paragraph has one empty word.
  std::vector<CharacterRange> Words;
  // It holds Arabic in display order, so its reader starts at the last character.
  bool ReadsFromRight = false;
  // When it reads from the right, the character read at each position: from the right end, except that a run
  // of left-to-right text, such as an address, a name or a number, is read from its own left end.
  std::vector<uint32_t> ReadingOrder;

  size_t CharacterAt(size_t position) const {
    return ReadingOrder.empty() ? position : ReadingOrder[position - FirstCharacter];
  }
  // The characters read at `positions`, as they stand from left to right: one range, or more where a line
  // ends inside a run of left-to-right text, whose part on the other line stands between them.
  std::vector<CharacterRange> Shown(CharacterRange positions) const;
};

struct ShapedText {
  std::vector<ShapedCharacter> Characters;
  std::vector<Paragraph> Paragraphs;
  size_t ByteCount = 0;
  FontMetrics Metrics;
  ShapedCharacter Ellipsis;

  float WidthOf(CharacterRange range) const;
  // Of the characters read at `positions` of `paragraph`.
  float WidthRead(const Paragraph& paragraph, CharacterRange positions) const {
    return paragraph.ReadingOrder.empty() ? WidthOf(positions) : WidthReadFromRight(paragraph, positions);
  }
  float WidthReadFromRight(const Paragraph& paragraph, CharacterRange positions) const;
};

// `characterSpacing` is in ems. The result points into the faces.
ShapedText ShapeText(std::string_view text, const FontStack& faces, bool obeyTags, float characterSpacing);

}  // namespace plumbay
