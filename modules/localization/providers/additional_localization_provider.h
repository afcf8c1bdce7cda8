// The texts of a feature, which arrive later in its bundle and follow the main provider's language.
#pragma once

#include "modules/localization/providers/localization_text_file_provider_base.h"

namespace plumbay {

class IAdditionalLocalizationProvider {
 public:
  virtual ~IAdditionalLocalizationProvider() = default;

  // The highest is asked first.
  virtual int ProviderPriority() const = 0;
  // Its group, such as the feature's name, and its own name within that.
  virtual const std::string& ProviderName() const = 0;
  virtual const std::string& InternalName() const = 0;

  virtual bool HasAnyLanguageFile() const = 0;
  virtual bool HasLanguageCode(std::string_view languageCode) const = 0;
  virtual void SetLanguageCode(std::string_view languageCode) = 0;
  virtual bool TryGetValue(std::string_view key, std::string& value) const = 0;
};

class AdditionalLocalizationTextFileProvider : public LocalizationTextFileProviderBase,
                                               public IAdditionalLocalizationProvider {
 public:
  AdditionalLocalizationTextFileProvider(std::string type, std::string name, const ILocalizationFiles& files,
                                         int priority)
      : LocalizationTextFileProviderBase(files),
        _priority(priority),
        _providerName(std::move(type)),
        _internalName(std::move(name)) {}

  // With the main provider's code. A set that lacks that language shows its own default one.
  void Initialize(const std::string& actualCode) {
    if (std::exchange(_isInitialized, true)) return;
    ConfigureDefaultCode();
    ParseLanguageCodes({actualCode});
  }

  int ProviderPriority() const override { return _priority; }
  const std::string& ProviderName() const override { return _providerName; }
  const std::string& InternalName() const override { return _internalName; }

  bool HasAnyLanguageFile() const override { return !Files().empty(); }
  bool HasLanguageCode(std::string_view languageCode) const override { return HasCode(languageCode); }
  void SetLanguageCode(std::string_view languageCode) override { TryUpdateLanguageCode(languageCode); }
  bool TryGetValue(std::string_view key, std::string& value) const override {
    return TryGetValueByKey(key, value);
  }

 private:
  int _priority;
  std::string _providerName;
  std::string _internalName;
  bool _isInitialized = false;
};

}  // namespace plumbay
