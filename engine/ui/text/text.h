// Text in a canvas. It fills its rectangle and tells the layout how much room it would like.
#pragma once

#include "engine/text/text_block.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout.h"

namespace plumbay {

class TextGraphic : public Graphic, public TextBlock, public ILayoutElement {
 public:
  static void Describe(TypeBuilder<TextGraphic>& type);

  // Without wrapping.
  float PreferredWidth() const { return PreferredSize().x; }
  // Wrapped at the rectangle's present width.
  float PreferredHeight() const { return PreferredSize(Rectangle().Width()).y; }

  LayoutSizes Measure(Axis axis) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Rect TextRect() const override { return Rectangle().GetRect(); }
  void OnTextChanged() override;
  void PopulateMesh(UiMesh& mesh) override;
  const Texture* MainTexture() const override { return _page.get(); }
  const Material* DefaultMaterial() const override { return TextMaterial().get(); }

  std::shared_ptr<Texture> _page;
};

// The kind that windows use, and that font styles apply to.
class Text : public TextGraphic {};

// For texts that come from elsewhere, such as players' names, whose owner measures and shortens them itself.
class PlainText : public TextGraphic {
 public:
  // The alignment as one of nine places; those that are none of them count as the middle.
  Alignment Anchor() const;
  void SetAnchor(Alignment anchor);

  // Without kerning, in whole units.
  int AdvanceOf(char32_t character) const;
};

}  // namespace plumbay
