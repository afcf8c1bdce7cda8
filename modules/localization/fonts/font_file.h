// The fonts of one group of languages: for each text style a font, a size and spacings.
#pragma once

#include <string>
#include <vector>

#include "engine/text/font.h"
#include "modules/localization/fonts/project_font_style.h"

namespace plumbay {

class ITextFont {
 public:
  virtual ~ITextFont() = default;

  virtual ProjectFontStyle Style() const = 0;
  virtual Ref<Font> Asset() const = 0;
  virtual int FontSize() const = 0;
  // Both in hundredths of an em.
  virtual float LineSpace() const = 0;
  virtual float CharSpace() const = 0;
};

class TextFont : public ITextFont {
 public:
  static void Describe(TypeBuilder<TextFont>& type);

  ProjectFontStyle Style() const override { return _style; }
  Ref<Font> Asset() const override { return _asset.Load(); }
  int FontSize() const override { return _fontSize; }
  float LineSpace() const override { return _lineSpace; }
  float CharSpace() const override { return _charSpace; }

 private:
  ProjectFontStyle _style = ProjectFontStyle::BodyDefault;
  // A language's styles name most of the faces, and a screen shows few of them: each is read when first set.
  LazyRef<Font> _asset;
  int _fontSize = 0;
  float _lineSpace = 0;
  float _charSpace = 0;
};

class FontFileAbstract : public Asset {
 public:
  // They live as long as this asset.
  virtual std::vector<const ITextFont*> Fonts() const = 0;
  // The first of that style, or null.
  const ITextFont* FindFont(ProjectFontStyle style) const;
};

class FontFile : public FontFileAbstract {
 public:
  static void Describe(TypeBuilder<FontFile>& type);

  std::vector<const ITextFont*> Fonts() const override;

  std::vector<TextFont> TextFonts;
};

}  // namespace plumbay
