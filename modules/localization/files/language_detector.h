#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modules/localization/files/localization_language.h"

namespace plumbay {

class IMirelUtils;

// The device's languages, the most preferred first.
class ILanguageDetector {
 public:
  virtual ~ILanguageDetector() = default;

  // For each language its forms, the most exact first, in the device's own case: zh_Hant, zh_TW, zh.
  virtual std::vector<std::string> GetLocalizationCodes() const = 0;
  // In lower case.
  virtual std::vector<LocalizationLanguage> GetLanguages() const = 0;
};

class LanguageDetector : public ILanguageDetector {
 public:
  explicit LanguageDetector(std::shared_ptr<IMirelUtils> utils) : _utils(std::move(utils)) {}

  std::vector<std::string> GetLocalizationCodes() const override;
  std::vector<LocalizationLanguage> GetLanguages() const override;

 private:
  std::shared_ptr<IMirelUtils> _utils;
};

}  // namespace plumbay
