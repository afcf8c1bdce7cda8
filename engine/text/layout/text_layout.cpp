/*
 * Turns shaped text, measured in ems, into placed glyphs and lines inside a rectangle, or into the
 * size that the text needs. LayOutText settles the font size first and divides the room by it, so
 * breaking, cutting and placing all run in ems, and the finished layout is scaled and moved to the
 * rectangle's corner last. MeasureText goes through the same line breaking but neither cuts nor
 * places. The order matters: lines are cut before they are placed, and each line's glyphs are
 * appended before they are aligned, since some alignments depend on the ink.
 */
#include "engine/text/layout/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/layout/line_breaking.h"

namespace plumbay {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
// Room is divided by the font size, so a size of zero must not get that far.
constexpr float SmallestFontSize = 1e-4f;
constexpr int AutoSizeSteps = 10;

// Works in ems, with the first baseline at y = 0 and the rectangle's left edge at x = 0.
class Typesetter {
 public:
  Typesetter(const ShapedText& text, const TextStyle& style) : _text(text), _style(style) {}

  // Fits, LayOutText and MeasureText all break through here, so a size that was tested yields the
  // same lines when it is laid out.
  std::vector<BrokenLine> Break(float width) const {
    // A rectangle that has no width yet is not asking for one letter per line.
    return BreakLines(_text, _style.WordWrap && width > 0 ? width : Unlimited);
  }

  Vector2 SizeOf(const std::vector<BrokenLine>& lines) const {
    float width = 0;
    for (const BrokenLine& line : lines) width = std::max(width, WidthOf(line));
    return {width, HeightOf(lines.size())};
  }

  // Halves the interval between a size that is too large and one assumed to fit. From 10 to 50,
  // ten steps leave 40 / 1024, about 0.04. The minimum is never tested, so it comes back even if
  // the text overflows at it.
  float ChooseFontSize(Vector2 room) const {
    if (!_style.AutoSize) return _style.FontSize;
    float tooLarge = _style.FontSizeMax;
    if (Fits(room / tooLarge)) return tooLarge;
    // A minimum above the maximum collapses the interval, and the maximum is the result.
    float size = std::min(_style.FontSizeMin, tooLarge);
    for (int step = 0; step < AutoSizeSteps; ++step) {
      const float middle = (size + tooLarge) / 2;
      (Fits(room / middle) ? size : tooLarge) = middle;
    }
    return size;
  }

  // Drops lines from the bottom until the height fits, but keeps one however low the room is. The
  // last line kept is shortened if others were dropped, even when it is narrow enough; the others
  // only when too wide.
  void CutOverflow(std::vector<BrokenLine>& lines, Vector2 room) const {
    if (_style.Overflow == TextOverflow::Overflow) return;
    const size_t all = lines.size();
    while (lines.size() > 1 && HeightOf(lines.size()) > room.y + FitTolerance) lines.pop_back();
    for (BrokenLine& line : lines) {
      const bool hidesLines = &line == &lines.back() && lines.size() < all;
      if (!hidesLines && WidthOf(line) <= room.x + FitTolerance) continue;
      // From here on WidthOf counts the ellipsis as part of the line, so this comes before the
      // shortening.
      line.HasEllipsis = _style.Overflow == TextOverflow::Ellipsis;
      ShortenLine(line, _text, room.x);
    }
  }

  // The origin of the result is the bottom left corner of the room.
  TextLayout Place(const std::vector<BrokenLine>& lines, Vector2 room) const {
    TextLayout layout;
    float left = Unlimited;
    float right = -Unlimited;
    for (const BrokenLine& line : lines) {
      const size_t first = layout.Glyphs.size();
      const std::vector<CharacterRange> shown = line.Owner->Shown(line.Range);
      const float width = AppendGlyphs(line, shown, room.x, layout.Glyphs);
      // Taken only after the append, which can reallocate the vector and would leave an earlier
      // span dangling.
      const auto glyphs = std::span(layout.Glyphs).subspan(first);
      const float x = LineStart(glyphs, width, room.x);
      // The line is not in layout.Lines yet, so the size is its index: the third line moves down
      // by two pitches.
      for (PlacedGlyph& glyph : glyphs) glyph.Origin += Vector2(x, -LinePitch() * layout.Lines.size());
      layout.Lines.push_back(Describe(line, shown, width));
      left = std::min(left, x);
      right = std::max(right, x + width);
    }
    const float height = HeightOf(lines.size());
    // Needs the glyphs of all lines at their final offsets from the first baseline, because
    // Midline centres their common ink.
    const float baseline = FirstBaseline(layout.Glyphs, height, room.y);
    for (PlacedGlyph& glyph : layout.Glyphs) glyph.Origin.y += baseline;
    layout.Bounds = {left, baseline + _text.Metrics.Ascent - height, right - left, height};
    return layout;
  }

 private:
  float LineHeight() const { return _text.Metrics.Ascent + _text.Metrics.Descent; }
  float LinePitch() const { return LineHeight() + _text.Metrics.LineGap + _style.LineSpacing / 100; }
  // The last line adds no gap below it. With an ascent of 0.9, a descent of 0.3, no gap and a
  // LineSpacing of 10, the pitch is 1.3 and three lines take 1.2 + 2.6 = 3.8.
  float HeightOf(size_t lines) const { return lines == 0 ? 0 : LineHeight() + LinePitch() * (lines - 1); }

  float WidthOf(const BrokenLine& line) const {
    return _text.WidthRead(*line.Owner, line.Range) + (line.HasEllipsis ? _text.Ellipsis.Advance : 0);
  }

  bool Fits(Vector2 room) const {
    // A single word wider than the room rejects the size, so auto-size shrinks the text before it
    // lets a word be split.
    for (const Paragraph& paragraph : _text.Paragraphs) {
      for (const CharacterRange& word : paragraph.Words) {
        if (_text.WidthOf(word) > room.x + FitTolerance) return false;
      }
    }
    const Vector2 size = SizeOf(Break(room.x));
    return size.x <= room.x + FitTolerance && size.y <= room.y + FitTolerance;
  }

  std::span<const ShapedCharacter> CharactersOf(CharacterRange range) const {
    return std::span(_text.Characters).subspan(range.Begin, range.End - range.Begin);
  }

  // What each blank of the line must grow by for the line to fill the room.
  float Stretch(const BrokenLine& line, const std::vector<CharacterRange>& shown, float room) const {
    const HorizontalAlignment alignment = _style.Alignment.Horizontal;
    const bool fills = alignment == HorizontalAlignment::Flush ||
                       (alignment == HorizontalAlignment::Justified && !line.EndsParagraph);
    if (!fills) return 0;
    std::ptrdiff_t blanks = 0;
    for (const CharacterRange& range : shown)
      blanks += std::ranges::count_if(CharactersOf(range), &ShapedCharacter::IsBlank);
    // A line of width 9 with 4 blanks in a room of 10 gains 0.25 at each. A line that is already
    // too wide is not squeezed, and one without blanks stays as it is.
    return blanks == 0 ? 0 : std::max(0.0f, room - WidthOf(line)) / static_cast<float>(blanks);
  }

  // Returns the width that the glyphs take. `shown` holds the line's characters from left to right.
  float AppendGlyphs(const BrokenLine& line, const std::vector<CharacterRange>& shown, float room,
                     std::vector<PlacedGlyph>& glyphs) const {
    const float stretch = Stretch(line, shown, room);
    const auto leftmost = CharactersOf(shown.front());
    const auto rightmost = CharactersOf(shown.back());
    float x = 0;
    const auto append = [&](const ShapedCharacter& character, const TextTint& tint) {
      // Blanks move the pen but leave no glyph, so they don't count in the ink either.
      if (!character.IsBlank) glyphs.push_back({character.Face, character.Glyph, {x, 0}, tint});
      x += character.Advance + (character.IsBlank ? stretch : 0);
    };
    const bool fromRight = line.Owner->ReadsFromRight;
    // The ellipsis stands where reading stops, which is the left end here, and takes the tint of
    // the character beside it.
    if (line.HasEllipsis && fromRight)
      append(_text.Ellipsis, leftmost.empty() ? TextTint{} : leftmost.front().Tint);
    for (const CharacterRange& range : shown) {
      for (const ShapedCharacter& character : CharactersOf(range)) append(character, character.Tint);
    }
    if (line.HasEllipsis && !fromRight)
      append(_text.Ellipsis, rightmost.empty() ? TextTint{} : rightmost.back().Tint);
    return x;
  }

  static Vector2 InkCentre(std::span<const PlacedGlyph> glyphs) {
    if (glyphs.empty()) return {0, 0};
    Vector2 low(Unlimited);
    Vector2 high(-Unlimited);
    for (const PlacedGlyph& glyph : glyphs) {
      const Rect ink = glyph.Face->InkOf(glyph.Glyph);
      low = glm::min(low, glyph.Origin + ink.Min());
      high = glm::max(high, glyph.Origin + ink.Max());
    }
    return (low + high) / 2.0f;
  }

  // Center and Right go by advances, Geometry by the ink alone. A line wider than the room gets a
  // negative start and sticks out on the left.
  float LineStart(std::span<const PlacedGlyph> glyphs, float width, float room) const {
    switch (_style.Alignment.Horizontal) {
      case HorizontalAlignment::Center:
        return (room - width) / 2;
      case HorizontalAlignment::Right:
        return room - width;
      case HorizontalAlignment::Geometry:
        return room / 2 - InkCentre(glyphs).x;
      default:
        return 0;
    }
  }

  float FirstBaseline(std::span<const PlacedGlyph> glyphs, float height, float room) const {
    switch (_style.Alignment.Vertical) {
      case VerticalAlignment::Top:
        return room - _text.Metrics.Ascent;
      case VerticalAlignment::Middle:
        // With a room of 10, a height of 4 and an ascent of 1 the baseline is at 6, so the lines
        // span 3 to 7, around the middle.
        return (room + height) / 2 - _text.Metrics.Ascent;
      case VerticalAlignment::Bottom:
        return height - _text.Metrics.Ascent;
      case VerticalAlignment::Midline:
        return room / 2 - InkCentre(glyphs).y;
      case VerticalAlignment::Capline:
        return (room - _text.Metrics.CapHeight) / 2;
      default:
        return room / 2;
    }
  }

  TextLine Describe(const BrokenLine& line, const std::vector<CharacterRange>& shown, float width) const {
    // Also keeps the index below from going under zero at the start of the text.
    const bool leftmost = shown.front().Begin == line.Owner->Words.front().Begin;
    // The tags on either side of its characters belong to the line.
    const size_t begin = leftmost ? line.Owner->FirstByte : _text.Characters[shown.front().Begin - 1].End;
    const size_t next = shown.back().End;
    const size_t end = next < _text.Characters.size() ? _text.Characters[next].Begin : _text.ByteCount;
    return {begin, end - begin, line.StartsParagraph, width, LineHeight()};
  }

  const ShapedText& _text;
  const TextStyle& _style;
};

Vector2 MarginSize(const TextMargins& margins) {
  return {margins.Left + margins.Right, margins.Top + margins.Bottom};
}

void ScaleFromEms(TextLayout& layout, float size, Vector2 corner) {
  layout.FontSize = size;
  for (PlacedGlyph& glyph : layout.Glyphs) glyph.Origin = corner + glyph.Origin * size;
  for (TextLine& line : layout.Lines) {
    line.Width *= size;
    line.Height *= size;
  }
  layout.Bounds = Rect::FromCorners(corner + layout.Bounds.Min() * size, corner + layout.Bounds.Max() * size);
}

}  // namespace

TextLayout LayOutText(const ShapedText& text, const TextStyle& style, const Rect& rect) {
  const Typesetter typesetter(text, style);
  const Vector2 room = rect.Size() - MarginSize(style.Margins);
  const float size = std::max(SmallestFontSize, typesetter.ChooseFontSize(room));
  std::vector<BrokenLine> lines = typesetter.Break(room.x / size);
  // Place needs at least one line, or its bounds would stay infinite.
  if (lines.empty()) return {size};

  typesetter.CutOverflow(lines, room / size);
  TextLayout layout = typesetter.Place(lines, room / size);
  ScaleFromEms(layout, size, rect.Min() + Vector2(style.Margins.Left, style.Margins.Bottom));
  return layout;
}

Vector2 MeasureText(const ShapedText& text, const TextStyle& style, std::optional<float> width) {
  if (text.Paragraphs.empty()) return {0, 0};
  const Typesetter typesetter(text, style);
  // Auto-size asks for its largest size here, as there is no height to shrink to.
  const float size = std::max(SmallestFontSize, style.AutoSize ? style.FontSizeMax : style.FontSize);
  const Vector2 margins = MarginSize(style.Margins);
  return typesetter.SizeOf(typesetter.Break(width ? (*width - margins.x) / size : Unlimited)) * size +
         margins;
}

}  // namespace plumbay
