/*
 * Turns the device's preferred languages into lookup codes and into lower-cased descriptors. Both
 * lists are built afresh at each call and keep the device's order.
 */
#include "modules/localization/files/language_detector.h"

#include "modules/wrappers/utils/mirel_utils.h"

namespace plumbay {

std::vector<std::string> LanguageDetector::GetLocalizationCodes() const {
  std::vector<std::string> codes;
  for (const Language& language : _utils->GetDevicePreferredLanguages()) {
    // Country BR without a script gives pt_BR, then pt. Repeats stay: pt_BR followed by pt_PT
    // lists pt twice.
    if (!language.Script.empty()) codes.push_back(language.Code + '_' + language.Script);
    if (!language.Country.empty()) codes.push_back(language.Code + '_' + language.Country);
    codes.push_back(language.Code);
  }
  return codes;
}

std::vector<LocalizationLanguage> LanguageDetector::GetLanguages() const {
  std::vector<LocalizationLanguage> languages;
  for (const Language& language : _utils->GetDevicePreferredLanguages()) {
    languages.push_back({language.Code, language.Country, language.Script});
    languages.back().FixValues();
  }
  return languages;
}

}  // namespace plumbay
