// Follows the language with the fonts of its group. A switch within a group costs nothing, and a language
// that no group lists keeps the fonts that were current.
#pragma once

#include "modules/localization/fonts/fonts_controller_base.h"
#include "modules/localization/fonts/fonts_provider.h"
#include "modules/localization/localization_controller.h"

namespace plumbay {

class FontsController : public FontsControllerBase {
 public:
  FontsController(Ref<LocalizationControllerBase> localization, const FontsControllerSettings& settings,
                  const FontsControllerSetup& setup)
      : _localization(std::move(localization)), _fontsProvider(settings, setup) {}

  // Makes this the shared fonts controller, and chooses the fonts of the current language.
  void Initialize();
  const ITextFont* GetFont(ProjectFontStyle style) const override;

 private:
  void OnLanguageChanged();
  void OnFontUpdated(const FontFileMeta& meta);

  Ref<LocalizationControllerBase> _localization;
  FontsProvider _fontsProvider;
  Ref<FontFile> _currentFontFile;
  const FontFileMeta* _currentFontFileMeta = nullptr;
  std::string _currentCode;
};

}  // namespace plumbay
