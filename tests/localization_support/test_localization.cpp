#include "tests/localization_support/test_localization.h"

#include "engine/assets/assets.h"
#include "modules/localization/providers/localization_text_file_provider.h"
#include "modules/localization/register_types.h"

namespace plumbay {

std::vector<std::string> FixedLanguageDetector::GetLocalizationCodes() const {
  std::vector<std::string> codes;
  for (const LocalizationLanguage& language : _languages) codes.push_back(language.ToString());
  return codes;
}

TestLocalization::TestLocalization(const std::string& language) {
  RegisterLocalizationTypes();
  const auto provider = std::make_shared<LocalizationTextFileProvider>(
      std::make_shared<FixedLanguageDetector>(std::vector<LocalizationLanguage>()),
      *Assets::Load<LocalizationFontFiles>("settings/languages"),
      Assets::Load<CultureInfoConfig>("settings/cultures"));
  provider->Initialize();
  provider->SetActualLocalization(language);
  Controller = std::make_shared<LocalizationController>(provider);
  Controller->Initialize();
  Listener = std::make_shared<LocalizationListener>();
  Fonts = std::make_shared<FontsController>(
      Controller, *Assets::Load<FontsControllerSettings>("settings/fonts"), FontsControllerSetup());
  Fonts->Initialize();
}

}  // namespace plumbay
