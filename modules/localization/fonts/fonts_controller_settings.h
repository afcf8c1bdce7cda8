// Which languages share which fonts.
#pragma once

#include "modules/localization/fonts/font_file.h"

namespace plumbay {

struct FontFileMeta {
  std::vector<std::string> Languages;
  LazyRef<FontFile> FontFileReference;  // The fonts that ship with the game.
  bool isDynamic = true;                // Off means that a bundle is downloaded to take their place.
  std::string UlvasLink;                // That bundle's resource id.

  static void Describe(TypeBuilder<FontFileMeta>& type) {
    type.Field("languages", &FontFileMeta::Languages)
        .Field("fontFileReference", &FontFileMeta::FontFileReference)
        .Field("isDynamic", &FontFileMeta::isDynamic)
        .Field("ulvasLink", &FontFileMeta::UlvasLink);
  }
};

class FontsControllerSettings : public Asset {
 public:
  static void Describe(TypeBuilder<FontsControllerSettings>& type) {
    type.Base<Asset>().Field("fonts", &FontsControllerSettings::Fonts);
  }

  std::vector<FontFileMeta> Fonts;
};

}  // namespace plumbay
