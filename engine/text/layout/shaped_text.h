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

// The characters between two line feeds.
struct Paragraph {
  uint32_t FirstByte = 0;
  // What must stay on one line if it can, without the blanks after it. An empty paragraph has one empty word.
  std::vector<CharacterRange> Words;
  // It holds Arabic in display order, so its reader starts at the last character.
  bool ReadsFromRight = false;
};

struct ShapedText {
  std::vector<ShapedCharacter> Characters;
  std::vector<Paragraph> Paragraphs;
  size_t ByteCount = 0;
  FontMetrics Metrics;
  ShapedCharacter Ellipsis;

  float WidthOf(CharacterRange range) const;
};

// `characterSpacing` is in ems. The result points into the faces.
ShapedText ShapeText(std::string_view text, const FontStack& faces, bool obeyTags, float characterSpacing);

}  // namespace plumbay
