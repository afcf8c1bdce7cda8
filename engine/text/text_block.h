// What every text component is, wherever it is drawn: a text, its font and its style. Measurements are made
// when asked for and kept until something changes, so they are right straight after any setter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/prefetch.h"
#include "engine/text/atlas/glyph_atlas.h"
#include "engine/text/font.h"
#include "engine/text/text_style.h"

namespace plumbay {

class Material;

class TextBlock {
 public:
  static void Describe(TypeBuilder<TextBlock>& type);
  virtual ~TextBlock() = default;

  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { Change(_text, std::move(text)); }
  // Unset, or gone with its bundle, the default font serves.
  Ref<Font> GetFont() const { return _font; }
  void SetFont(Ref<Font> font) { Change(_font, std::move(font)); }

  // TextStyle says what these mean.
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { Change(_fontSize, size); }
  bool AutoSize() const { return _autoSize; }
  void SetAutoSize(bool autoSize) { Change(_autoSize, autoSize); }
  float FontSizeMin() const { return _fontSizeMin; }
  void SetFontSizeMin(float size) { Change(_fontSizeMin, size); }
  // Until it is set, the font size.
  float FontSizeMax() const { return _fontSizeMax.value_or(_fontSize); }
  void SetFontSizeMax(float size) { Change(_fontSizeMax, std::optional(size)); }
  float CharacterSpacing() const { return _characterSpacing; }
  void SetCharacterSpacing(float spacing) { Change(_characterSpacing, spacing); }
  float LineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float spacing) { Change(_lineSpacing, spacing); }
  bool WordWrap() const { return _wordWrap; }
  void SetWordWrap(bool wrap) { Change(_wordWrap, wrap); }
  bool RichText() const { return _richText; }
  void SetRichText(bool obeyTags) { Change(_richText, obeyTags); }
  TextAlignment GetAlignment() const { return {_align, _verticalAlign}; }
  void SetAlignment(TextAlignment alignment);
  TextOverflow Overflow() const { return _overflow; }
  void SetOverflow(TextOverflow overflow) { Change(_overflow, overflow); }
  // Left, top, right, bottom.
  Vector4 Margins() const { return _margins; }
  void SetMargins(Vector4 margins) { Change(_margins, margins); }

  // The text as it stands in its rectangle now.
  const TextLayout& Layout() const;
  // Tells the layouts that Layout() gave apart: it changes whenever the text is laid out anew.
  std::uint64_t LayoutGeneration() const { return _layoutGeneration; }
  const std::vector<TextLine>& Lines() const { return Layout().Lines; }
  Rect TextBounds() const { return Layout().Bounds; }
  // The font size, or the one that auto-size chose.
  float FittedFontSize() const { return Layout().FontSize; }
  // The rectangle that the text needs at its full size; wrapped at `width` if one is given.
  Vector2 PreferredSize(std::optional<float> width = std::nullopt) const;

 protected:
  virtual Rect TextRect() const = 0;
  virtual void OnTextChanged() {}

  const FontStack& Faces() const;
  const TextMesh& Mesh(const Color& color) const;
  // Asks the cache for the vertices and the page of the mesh last made, which drawing reads.
  void PrefetchMesh() const {
    if (!_mesh || _mesh->Quads.empty()) return;
    PrefetchSpan(_mesh->Quads.data(), &_mesh->Quads.back());
    __builtin_prefetch(_mesh->Page.get());
  }
  // The distance-field material of every text that has none of its own.
  static const std::shared_ptr<Material>& TextMaterial();

 private:
  template <class Value>
  void Change(Value& field, Value value) {
    if (field == value) return;
    field = std::move(value);
    Invalidate();
  }
  void Invalidate();
  TextStyle Style() const;
  const ShapedText& Shaped() const;

  std::string _text;
  Ref<Font> _font;
  float _fontSize = TextStyle().FontSize;
  bool _autoSize = false;
  float _fontSizeMin = TextStyle().FontSizeMin;
  std::optional<float> _fontSizeMax;
  float _characterSpacing = 0;
  float _lineSpacing = 0;
  bool _wordWrap = true;
  bool _richText = true;
  HorizontalAlignment _align = HorizontalAlignment::Center;
  VerticalAlignment _verticalAlign = VerticalAlignment::Middle;
  TextOverflow _overflow = TextOverflow::Overflow;
  Vector4 _margins{0};

  // Each stage is made from the one before. The faces are held because the stages point into them.
  mutable FontStack _faces;
  mutable std::optional<ShapedText> _shaped;
  mutable std::optional<TextLayout> _layout;
  mutable Rect _layoutRect;
  mutable std::uint64_t _layoutGeneration = 0;
  mutable std::optional<TextMesh> _mesh;
  mutable Color _meshColor;
};

}  // namespace plumbay
