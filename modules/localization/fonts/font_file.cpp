/*
 * Finds the font of a text style within a font set. The set hands out pointers into its own
 * vector, so a lookup copies no fonts.
 */
#include "modules/localization/fonts/font_file.h"

namespace plumbay {

void TextFont::Describe(TypeBuilder<TextFont>& type) {
  type.Field("style", &TextFont::_style)
      .Field("asset", &TextFont::_asset)
      .Field("fontSize", &TextFont::_fontSize)
      .Field("lineSpace", &TextFont::_lineSpace)
      .Field("charSpace", &TextFont::_charSpace);
}

const ITextFont* FontFileAbstract::FindFont(ProjectFontStyle style) const {
  for (const ITextFont* font : Fonts()) {
    if (font->Style() == style) return font;
  }
  return nullptr;
}

void FontFile::Describe(TypeBuilder<FontFile>& type) {
  type.Base<FontFileAbstract>().Field("fonts", &FontFile::TextFonts);
}

std::vector<const ITextFont*> FontFile::Fonts() const {
  std::vector<const ITextFont*> fonts;
  // Taken by reference, since the pointers must address the elements of TextFonts itself. Growing
  // that vector later may invalidate them.
  for (const TextFont& font : TextFonts) fonts.push_back(&font);
  return fonts;
}

}  // namespace plumbay
