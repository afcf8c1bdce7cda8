// Where the rest of the program gets its texts and its facts about the language. A key that nobody has gives
// the empty text. Main thread only.
#pragma once

#include "engine/base/event.h"
#include "modules/localization/culture/culture_number_formatter.h"
#include "modules/localization/providers/additional_providers_manager.h"
#include "modules/localization/providers/localization_file_provider.h"

namespace plumbay {

class ILocalizationController : public virtual Tracked {
 public:
  virtual void Initialize() = 0;
  virtual const std::shared_ptr<ILocalizationFileProvider>& Provider() const = 0;
  // Follows the language. Null until initialised.
  virtual const std::shared_ptr<CultureNumberFormatter>& NumberFormatter() const = 0;

  // From the main file, or else from the additional providers.
  virtual std::string GetValueByKey(std::string_view key) const = 0;
  // Takes any form of a code; one that no file serves selects the default language.
  virtual void SetLanguage(std::string_view languageCode) = 0;

  std::string GetActual() const { return Provider()->GetActualCode(); }
  std::string GetDefault() const { return Provider()->GetDefaultCode(); }
  bool IsExist(std::string_view language) const { return Provider()->IsExist(language); }
  // Whether the language is written from right to left.
  bool IsArabic() const { return Provider()->IsArabic(); }
  bool UseHindu() const { return Provider()->UseHindu(); }
  bool UseHijriCalendar() const { return Provider()->UseHijriCalendar(); }
  std::vector<std::string> GetLanguagesList() const { return Provider()->GetLanguagesList(); }
  std::vector<std::string> GetLanguagesListUnique() const { return Provider()->GetLanguagesListUnique(); }
  std::vector<LocalizationLanguage> GetLanguages() const { return Provider()->GetLanguages(); }
  std::vector<LocalizationLanguage> GetLanguagesUnique() const { return Provider()->GetLanguagesUnique(); }

  // Also raised when the new code leads to the file that was current already.
  Event<> OnLanguageChange;
};

// A key that is not text itself: an enumerator stands for its name, a number for its digits.
template <class Key>
concept TypedTextKey = NamedEnum<Key> || std::is_arithmetic_v<Key>;

class LocalizationControllerBase : public ILocalizationController {
 public:
  // The one that text components use. Empty until a LocalizationController has been initialised.
  static Ref<LocalizationControllerBase> Instance();
  static void SetInstance(Ref<LocalizationControllerBase> controller);

  // Later calls do nothing.
  void Initialize() override;
  const std::shared_ptr<ILocalizationFileProvider>& Provider() const override { return _provider; }
  const std::shared_ptr<CultureNumberFormatter>& NumberFormatter() const override { return _numberFormatter; }

  std::string GetValueByKey(std::string_view key) const override { return GetValueByKey(key, true); }
  std::string GetValueByKey(std::string_view key, bool useAdditionalAsFallback) const;
  // From the additional providers of one group.
  std::string GetValueByKey(std::string_view key, std::string_view type, bool useMainAsFallback) const;

  template <TypedTextKey Key, class... Options>
  std::string GetValueByKey(Key key, const Options&... options) const {
    if constexpr (NamedEnum<Key>) {
      return GetValueByKey(NameOf(key), options...);
    } else {
      return GetValueByKey(ToText(key), options...);
    }
  }

  void SetLanguage(std::string_view languageCode) override;
  // Switches the texts and tells nobody.
  void SetLanguageToProviders(std::string_view languageCode);
  std::string GetActualFileCode() const { return _provider->GetActualFileCode(); }
  std::vector<std::string> GetAllFileCodes() const { return _provider->GetAllFileCodes(); }

  // False for a provider without files, or with a name that its group has already.
  bool TryAddAdditionalProvider(const std::shared_ptr<IAdditionalLocalizationProvider>& provider);
  bool TryRemoveProvider(std::string_view type) { return _providersManager.TryRemoveProvider(type); }
  bool TryRemoveProvider(std::string_view type, std::string_view providerName) {
    return _providersManager.TryRemoveProvider(type, providerName);
  }
  bool HasProvider(std::string_view type) const { return _providersManager.HasProvider(type); }
  bool HasProvider(std::string_view type, std::string_view providerName) const {
    return _providersManager.HasProvider(type, providerName);
  }

  // Has every localized text read its key again, as after a feature has added its texts.
  void UpdateTextComponents() { TextComponentsUpdate(); }
  Event<> TextComponentsUpdate;

 protected:
  // The provider has been initialised.
  explicit LocalizationControllerBase(std::shared_ptr<ILocalizationFileProvider> provider)
      : _provider(std::move(provider)) {}

 private:
  std::shared_ptr<ILocalizationFileProvider> _provider;
  std::shared_ptr<CultureNumberFormatter> _numberFormatter;
  AdditionalProvidersManager _providersManager;
  bool _isInitialized = false;
};

// The game's own controller: initialising it makes it the shared one.
class LocalizationController : public LocalizationControllerBase {
 public:
  explicit LocalizationController(std::shared_ptr<ILocalizationFileProvider> provider)
      : LocalizationControllerBase(std::move(provider)) {}

  static Ref<LocalizationController> Instance();
  void Initialize() override;
};

}  // namespace plumbay
