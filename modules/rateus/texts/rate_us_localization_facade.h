// The prompt can speak more languages than the game: it downloads texts and fonts of its own, and uses them
// when they have the player's language. Until then, and after any failure, it uses the game's.
#pragma once

#include "modules/core/localization/localization_listener.h"
#include "modules/localization/files/localization_files.h"
#include "modules/localization/localization_controller.h"
#include "modules/rateus/texts/rate_us_fonts.h"

namespace plumbay {

class CultureInfoConfig;
class IConfigController;
class IDataProvider;
class ILanguageDetector;
class RateUsLogicController;

// The asset inside the bundle of texts.
class RateUsLocalizationConfig : public LocalizationFilesAsset<LocalizationTextFile> {};

// Unlike the game's, it does not become the shared controller.
class RateUsLocalizationController : public LocalizationControllerBase {
 public:
  explicit RateUsLocalizationController(std::shared_ptr<ILocalizationFileProvider> provider)
      : LocalizationControllerBase(std::move(provider)) {}
};

// Tells the window the language of whichever controller is in use.
class RateUsLocalizationListener : public ILocalizationListener {
 public:
  void SetLocalizationController(Ref<LocalizationControllerBase> controller);

  std::string GetLanguageCode() const override { return _controller ? _controller->GetActual() : ""; }
  std::string GetDefaultLanguageCode() const override { return _controller ? _controller->GetDefault() : ""; }
  bool IsArabic() const override { return _controller && _controller->IsArabic(); }

 private:
  Ref<LocalizationControllerBase> _controller;
  Connection _languageChanges;
};

class RateUsLocalizationFacade : public virtual Tracked {
 public:
  RateUsLocalizationFacade(
      std::shared_ptr<IDataProvider> dataProvider, std::shared_ptr<ResourcesProvider> resourcesProvider,
      std::shared_ptr<ILanguageDetector> languageDetector, Ref<LocalizationControllerBase> projectController,
      Ref<FontsControllerBase> projectFontsController, Ref<CultureInfoConfig> cultureInfoConfig,
      Ref<RateUsFontsSettings> rateUsFontsSettings, std::shared_ptr<IConfigController> configController);

  // Asks for the texts, now or when the rules first call for the module's own window.
  void Initialize(Ref<RateUsLogicController> rateUsLogic);
  // Chooses between the module's texts and the game's, for a window that is about to open.
  void SelectLocalizationController();

  // A stored choice, which comes before the device's languages.
  void SetPreferredLanguage(const std::string& languageCode);
  void ResetPreferredLanguage();

  Ref<ILocalizationListener> LocalizationListener() { return &_listener; }
  const Ref<LocalizationControllerBase>& CurrentController() const { return _currentController; }
  const Ref<FontsControllerBase>& CurrentFontsController() const { return _currentFontsController; }

 private:
  // Whether they were asked for.
  bool LoadTextsIfWanted();
  void OnTextsArrived(const Bytes& bytes);
  void CreateModuleControllers(const RateUsLocalizationConfig& config);
  void SelectModuleLanguage();
  bool HasTextsFor(std::string_view code) const;

  std::shared_ptr<IDataProvider> _dataProvider;
  std::shared_ptr<ResourcesProvider> _resourcesProvider;
  std::shared_ptr<ILanguageDetector> _languageDetector;
  Ref<LocalizationControllerBase> _projectController;
  Ref<FontsControllerBase> _projectFontsController;
  Ref<CultureInfoConfig> _cultureInfoConfig;
  Ref<RateUsFontsSettings> _rateUsFontsSettings;
  std::shared_ptr<IConfigController> _configController;
  Ref<RateUsLogicController> _rateUsLogic;

  // Both are null until the texts have loaded.
  std::shared_ptr<RateUsLocalizationController> _moduleController;
  std::shared_ptr<RateUsFontsController> _moduleFontsController;
  bool _moduleHasSuchLanguage = false;

  RateUsLocalizationListener _listener;
  Ref<LocalizationControllerBase> _currentController;
  Ref<FontsControllerBase> _currentFontsController;
};

}  // namespace plumbay
