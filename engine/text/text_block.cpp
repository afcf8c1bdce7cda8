/*
 * Turns a text into a mesh in stages, each made on demand and kept: faces, shaped text, layout,
 * mesh. A setter that changes a value drops the stages through Invalidate(), and the next question
 * makes them again. Layout() also watches the rectangle, which can change without a setter.
 */
#include "engine/text/text_block.h"

#include <atomic>

#include "engine/base/global.h"
#include "engine/render/material.h"

namespace plumbay {
namespace {

struct SharedTextMaterial {
  std::shared_ptr<Material> Value = std::make_shared<Material>(Shader::DistanceField);
};

}  // namespace

void TextBlock::Describe(TypeBuilder<TextBlock>& type) {
  type.Field("text", &TextBlock::_text)
      .OptionalField("font", &TextBlock::_font)
      .Field("fontSize", &TextBlock::_fontSize)
      .Field("autoSize", &TextBlock::_autoSize)
      .Field("fontSizeMin", &TextBlock::_fontSizeMin)
      .Field("fontSizeMax", &TextBlock::_fontSizeMax)
      .Field("characterSpacing", &TextBlock::_characterSpacing)
      .Field("lineSpacing", &TextBlock::_lineSpacing)
      .Field("wordWrap", &TextBlock::_wordWrap)
      .Field("richText", &TextBlock::_richText)
      .Field("align", &TextBlock::_align)
      .Field("verticalAlign", &TextBlock::_verticalAlign)
      .Field("overflow", &TextBlock::_overflow)
      .Field("margins", &TextBlock::_margins);
}

void TextBlock::SetAlignment(TextAlignment alignment) {
  Change(_align, alignment.Horizontal);
  Change(_verticalAlign, alignment.Vertical);
}

const TextLayout& TextBlock::Layout() const {
  const Rect rect = TextRect();
  // A new rectangle alone needs a new layout but no new shaping, so the shaped text is used again.
  if (!_layout || rect != _layoutRect) {
    _layout = LayOutText(Shaped(), Style(), rect);
    _layoutRect = rect;
    // One count for every text block, so that no two layouts of any block share a number.
    static std::atomic<std::uint64_t> layoutsMade = 0;
    // Counted up before it is taken, so the first layout gets 1 and 0 means that none was made
    // yet.
    _layoutGeneration = ++layoutsMade;
    _mesh.reset();
  }
  return *_layout;
}

Vector2 TextBlock::PreferredSize(std::optional<float> width) const {
  return MeasureText(Shaped(), Style(), width);
}

const FontStack& TextBlock::Faces() const {
  if (_faces.empty()) {
    // With no font at all the stack stays empty, and the next call looks again.
    if (const Ref<Font> font = _font ? _font : Font::Default()) _faces = font->Faces();
  }
  return _faces;
}

const TextMesh& TextBlock::Mesh(const Color& color) const {
  // Must come before the test of _mesh, since a new layout discards the mesh made from the old
  // one.
  const TextLayout& layout = Layout();
  if (!_mesh || color != _meshColor) {
    _mesh = Global<GlyphAtlas>().MakeMesh(layout, color);
    _meshColor = color;
  }
  return *_mesh;
}

const std::shared_ptr<Material>& TextBlock::TextMaterial() { return Global<SharedTextMaterial>().Value; }

void TextBlock::Invalidate() {
  // The layout and the shaped text point into the faces, so they go first. The mesh may stay: with
  // no layout, Layout() has to make one and resets the mesh then. OnTextChanged() comes last, so
  // an override that measures the text gets new figures.
  _layout.reset();
  _shaped.reset();
  _faces.clear();
  OnTextChanged();
}

TextStyle TextBlock::Style() const {
  return {.FontSize = _fontSize,
          .AutoSize = _autoSize,
          .FontSizeMin = _fontSizeMin,
          .FontSizeMax = FontSizeMax(),
          .CharacterSpacing = _characterSpacing,
          .LineSpacing = _lineSpacing,
          .WordWrap = _wordWrap,
          .RichText = _richText,
          .Alignment = GetAlignment(),
          .Overflow = _overflow,
          .Margins = {_margins.x, _margins.y, _margins.z, _margins.w}};
}

const ShapedText& TextBlock::Shaped() const {
  // Spacing is set in hundredths of the font size: 10 becomes 0.1, which at size 20 adds 2 units
  // to each character.
  if (!_shaped) _shaped = ShapeText(_text, Faces(), _richText, _characterSpacing / 100);
  return *_shaped;
}

}  // namespace plumbay
