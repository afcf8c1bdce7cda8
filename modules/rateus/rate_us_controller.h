// The rating prompt's entry point. The game reports wins and losses to Controller(), and calls ShowRateDialog
// wherever a prompt would be welcome; the rules decide whether one comes.
#pragma once

#include "modules/rateus/rate_us_ui_adapter.h"
#include "modules/rateus/rules/rate_us_logic_controller.h"
#include "modules/rateus/texts/rate_us_localization_facade.h"

namespace plumbay {

class IMirelUtils;

class RateUsController : public virtual Tracked {
 public:
  using Placement = RateUsAnalytics::Placement;

  RateUsController(const Ref<RateUsConfig>& defaultConfig, std::shared_ptr<IRateUsUiAdapter> uiAdapter,
                   std::shared_ptr<IDataProvider> dataProvider, std::shared_ptr<IJsonProvider> jsonProvider,
                   std::shared_ptr<IConfigController> configController,
                   std::shared_ptr<IMirelUtils> mirelUtils,
                   std::shared_ptr<ResourcesProvider> resourcesProvider,
                   std::shared_ptr<ILanguageDetector> languageDetector,
                   Ref<LocalizationControllerBase> projectLocalizationController,
                   Ref<FontsControllerBase> projectFontsController, Ref<CultureInfoConfig> cultureInfoConfig,
                   const Ref<RateUsFontsSettings>& rateUsFontsSettings);

  // Once the remote configuration can be read.
  void Initialize();
  bool IsInitialized() const { return _rateUsLogic != nullptr; }
  // Empty until initialised.
  Ref<RateUsLogicController> Controller() const { return _rateUsLogic.get(); }
  RateUsLocalizationFacade& LocalizationFacade() { return _localizationFacade; }

  // Both say whether the prompt was shown. The forced one ignores the counters, and is not counted.
  bool ShowRateDialog(Placement placement);
  bool ShowRateDialogForced(Placement placement);

  void TryRegisterEvent(RateUsAnalytics::Reason reason, RateEventType eventType) const;
  void MigrateFromCustomRate(const RateUsMigrationData& data) const {
    Controller()->MigrateFromCustomRate(data);
  }

 private:
  void Show(const RateUsRules& config, Placement placement, RateUsAnalytics::Reason reason);
  void OnYes(Placement placement);
  void OnNo(Placement placement);
  void SendFailed(const RateUsRules& config, Placement placement) const;
  void SendAction(RateUsAnalytics::PopupAction action, Placement placement) const;

  RateUsRules _defaultConfig;
  std::shared_ptr<IRateUsUiAdapter> _uiAdapter;
  std::shared_ptr<IDataProvider> _dataProvider;
  std::shared_ptr<IJsonProvider> _jsonProvider;
  std::shared_ptr<IConfigController> _configController;
  std::shared_ptr<INativeRateUsProvider> _rateUsProvider;
  RateUsLocalizationFacade _localizationFacade;
  std::unique_ptr<RateUsLogicController> _rateUsLogic;
};

}  // namespace plumbay
