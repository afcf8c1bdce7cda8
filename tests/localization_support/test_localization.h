// The shipped languages and fonts as the shared ones, for as long as this lives:
//
//   TestLocalization localization{"ar"};  // A member of the fixture, or a local of the test.
//   localization.Controller->SetLanguage("de");
#pragma once

#include "modules/localization/files/language_detector.h"
#include "modules/localization/fonts/fonts_controller.h"
#include "modules/localization/localization_listener.h"

namespace plumbay {

class FixedLanguageDetector : public ILanguageDetector {
 public:
  explicit FixedLanguageDetector(std::vector<LocalizationLanguage> languages)
      : _languages(std::move(languages)) {}

  std::vector<std::string> GetLocalizationCodes() const override;
  std::vector<LocalizationLanguage> GetLanguages() const override { return _languages; }

 private:
  std::vector<LocalizationLanguage> _languages;
};

struct TestLocalization {
  explicit TestLocalization(const std::string& language = "en");

  std::shared_ptr<LocalizationController> Controller;
  std::shared_ptr<LocalizationListener> Listener;
  std::shared_ptr<FontsController> Fonts;
};

}  // namespace plumbay
