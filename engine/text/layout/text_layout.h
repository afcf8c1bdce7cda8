// Puts a shaped text into a rectangle. No scene and no drawing: positions only, y up.
#pragma once

#include <optional>
#include <vector>

#include "engine/text/layout/shaped_text.h"
#include "engine/text/text_style.h"

namespace plumbay {

// From the top down, which is reading order in Arabic too.
struct TextLine {
  // Its bytes in the text, tags included, without the line feed or the blanks at which it ends. Where a line
  // ends inside a run of left-to-right text in Arabic, it and the next also span the part the other holds.
  size_t Begin = 0;
  size_t Length = 0;
  bool StartsParagraph = false;
  float Width = 0;
  float Height = 0;
};

struct PlacedGlyph {
  const FontFace* Face = nullptr;
  GlyphId Glyph = 0;
  Vector2 Origin{};  // On the baseline.
  TextTint Tint;
};

struct TextLayout {
  float FontSize = 0;  // As chosen by auto-size, if that is on.
  std::vector<TextLine> Lines;
  std::vector<PlacedGlyph> Glyphs;
  Rect Bounds;  // Around the lines.
};

TextLayout LayOutText(const ShapedText& text, const TextStyle& style, const Rect& rect);

// The rectangle that the text needs at its full size, margins included; wrapped at `width` if one is given.
Vector2 MeasureText(const ShapedText& text, const TextStyle& style,
                    std::optional<float> width = std::nullopt);

}  // namespace plumbay
