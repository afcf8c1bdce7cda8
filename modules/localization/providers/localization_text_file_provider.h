// The main provider: it starts in the best of the device's languages that the set has.
#pragma once

#include "modules/localization/files/language_detector.h"
#include "modules/localization/providers/localization_file_provider.h"
#include "modules/localization/providers/localization_text_file_provider_base.h"

namespace plumbay {

class LocalizationTextFileProvider : public LocalizationTextFileProviderBase,
                                     public ILocalizationFileProvider {
 public:
  // Without a culture configuration, numbers keep their English separators.
  LocalizationTextFileProvider(std::shared_ptr<ILanguageDetector> languageDetector,
                               const ILocalizationFiles& files, Ref<CultureInfoConfig> cultureInfoConfig);

  void Initialize() override;
  // Reports no result. An empty code or the current primary code changes nothing, and after a
  // fallback GetActualCode tells which file was really taken.
  void SetActualLocalization(std::string_view code) override { TryUpdateLanguageCode(code); }
  bool TryGetValue(std::string_view key, std::string& value) const override {
    return TryGetValueByKey(key, value);
  }

  bool IsArabic() const override { return ActualData().IsArabic; }
  std::string GetActualCode() const override;
  std::vector<std::string> GetActualCodes() const override;
  std::vector<LocalizationLanguage> GetActualLanguages() const override;
  std::string GetActualFileCode() const override;
  // Refers to the live texts. A switch of language assigns new ones over them, so iterators and
  // references to single entries must not be kept across it.
  const TextsByKey& GetActualLocalization() const override { return ActualData().LocalizationDictionary; }
  std::string GetSeparator(SeparatorType type) const override;

  std::string GetDefaultCode() const override;
  std::vector<LocalizationLanguage> GetDefaultLanguages() const override;

  // Compares the code as given, without the formatting that SetActualLocalization applies: "pt-BR"
  // is not found in a file that lists "ptbr", though it can select that file.
  bool IsExist(std::string_view code) const override { return HasCode(code); }
  std::vector<std::string> GetLanguagesList() const override;
  std::vector<std::string> GetLanguagesListUnique() const override;
  std::vector<LocalizationLanguage> GetLanguages() const override;
  std::vector<LocalizationLanguage> GetLanguagesUnique() const override;
  std::vector<std::string> GetAllFileCodes() const override;

  bool UseHindu() const override { return _useHindu; }
  bool UseHijriCalendar() const override { return _useHijriCalendar; }

 protected:
  // The step of Initialize that a derived class can replace. The default file is already settled
  // when it runs. The detector's languages are tried in their order, and the first that leads to a
  // file which loads wins.
  virtual void ChooseFirstLanguage(const ILanguageDetector& detector) {
    ParseLanguages(detector.GetLanguages());
  }

 private:
  std::shared_ptr<ILanguageDetector> _languageDetector;
  Ref<CultureInfoConfig> _cultureInfoConfig;
  bool _useHindu;
  bool _useHijriCalendar;
  bool _isInitialized = false;
};

}  // namespace plumbay
