/*
 * Decides through RateUsLogicController whether to ask for a rating, then shows the platform's
 * dialog or has the game open its popup. Initialize has to come first, as it creates the logic;
 * until then both show methods return false. The popup's answer comes back through OnYes or OnNo,
 * which report it and close the popup, while the platform's dialog reports nothing back here. Each
 * event carries the logic's current success counter.
 */
#include "modules/rateus/rate_us_controller.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "modules/rateus/native_rate_us_provider.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"

namespace plumbay {

using namespace RateUsAnalytics;

namespace {

Type GetRateType(const RateUsRules& config) {
  return config.CustomUiForAndroid ? Type::custom : Type::standart;
}

TovanikAnalytics CreateEvent(std::string_view name, const RateUsLogicController& logic) {
  return TovanikAnalytics::Create(name).AddParam("game_number_complete", ToText(logic.SuccessCounter()));
}

}  // namespace

// The facade is built from the members _dataProvider and _configController, since the parameters
// are already moved from; both must stay declared before it. The default rules are copied, so
// defaultConfig must not be empty.
RateUsController::RateUsController(
    const Ref<RateUsConfig>& defaultConfig, std::shared_ptr<IRateUsUiAdapter> uiAdapter,
    std::shared_ptr<IDataProvider> dataProvider, std::shared_ptr<IJsonProvider> jsonProvider,
    std::shared_ptr<IConfigController> configController, std::shared_ptr<IMirelUtils> mirelUtils,
    std::shared_ptr<ResourcesProvider> resourcesProvider, std::shared_ptr<ILanguageDetector> languageDetector,
    Ref<LocalizationControllerBase> projectLocalizationController,
    Ref<FontsControllerBase> projectFontsController, Ref<CultureInfoConfig> cultureInfoConfig,
    const Ref<RateUsFontsSettings>& rateUsFontsSettings)
    : _defaultConfig(*defaultConfig),
      _uiAdapter(std::move(uiAdapter)),
      _dataProvider(std::move(dataProvider)),
      _jsonProvider(std::move(jsonProvider)),
      _configController(std::move(configController)),
      _rateUsProvider(std::make_shared<NativeRateUsProviderAndroid>(std::move(mirelUtils))),
      _localizationFacade(_dataProvider, std::move(resourcesProvider), std::move(languageDetector),
                          std::move(projectLocalizationController), std::move(projectFontsController),
                          std::move(cultureInfoConfig), rateUsFontsSettings, _configController) {}

void RateUsController::Initialize() {
  // The logic comes first because Controller() is empty without it, and the facade is handed that
  // reference.
  _rateUsLogic = std::make_unique<RateUsLogicController>(_dataProvider, _configController, _rateUsProvider,
                                                         _defaultConfig, _jsonProvider);
  _localizationFacade.Initialize(Controller());
}

bool RateUsController::ShowRateDialog(Placement placement) {
  if (!IsInitialized()) return false;
  const RateUsResponse answer = _rateUsLogic->NeedShowRateUs();
  if (answer.Result) {
    Show(answer.Config, placement, Reason::planned);
  } else {
    SendFailed(answer.Config, placement);
  }
  // Comes last, since SendFailed still reads the reasons kept in the logic.
  _rateUsLogic->ClearCachedResponse();
  return answer.Result;
}

bool RateUsController::ShowRateDialogForced(Placement placement) {
  if (!IsInitialized()) return false;
  const RateUsRules config = _rateUsLogic->GetConfigFromNative();
  const bool isAllowed = _rateUsLogic->CanShowRateUs(config);
  // A refused forced prompt sends no rate_us_failed event; the caller learns of it from the
  // result.
  if (isAllowed) Show(config, placement, Reason::extended);
  _rateUsLogic->ClearCachedResponse();
  return isAllowed;
}

void RateUsController::TryRegisterEvent(Reason reason, RateEventType eventType) const {
  if (reason == Reason::planned) Controller()->RegisterEvent(eventType);
}

void RateUsController::Show(const RateUsRules& config, Placement placement, Reason reason) {
  // Registered before the event is built, so the event carries the counter as it stands
  // afterwards.
  TryRegisterEvent(reason, RateEventType::ShowingRateUs);
  CreateEvent("rate_us_display", *_rateUsLogic)
      .AddParam("type", GetRateType(config))
      .AddParam("placement", placement)
      .AddParam("module_ver", ModuleVersion)
      .AddParam("reason", reason)
      .Send();
  if (!config.CustomUiForAndroid) return _rateUsProvider->ShowRateDialog(0);

  _localizationFacade.SelectLocalizationController();
  // The sorting order is taken from the default rules because no remote value replaces it.
  _uiAdapter->OpenPopup({Guarded(this, &RateUsController::OnYes), Guarded(this, &RateUsController::OnNo),
                         placement, &_localizationFacade, _defaultConfig.CustomSortingOrder});
}

void RateUsController::OnYes(Placement placement) {
  _rateUsProvider->OpenAppInPlayStore();
  // Yes counts as rated whatever the store call returned.
  _rateUsLogic->SetAlreadyRated(true);
  SendAction(PopupAction::yes, placement);
  _uiAdapter->ClosePopup();
}

void RateUsController::OnNo(Placement placement) {
  SendAction(PopupAction::no, placement);
  _uiAdapter->ClosePopup();
}

// A prompt that is merely not due has no reason of its own, and goes out as no_internet.
void RateUsController::SendFailed(const RateUsRules& config, Placement placement) const {
  // A reference, so the added reason and the sorting change the logic's own list.
  std::vector<RateFailedReason>& reasons = _rateUsLogic->LastFailedReasons;
  if (reasons.empty()) reasons.push_back(RateFailedReason::no_internet);
  // Sorted in the enum's order, so the same set always gives the same text: crash and level_failed
  // go out as [level_failed,crash].
  std::ranges::sort(reasons);
  std::vector<std::string_view> names;
  for (const RateFailedReason reason : reasons) names.push_back(NameOf(reason));

  CreateEvent("rate_us_failed", *_rateUsLogic)
      .AddParam("reason", "[" + Join(names, ",") + "]")
      .AddParam("type", GetRateType(config))
      .AddParam("placement", placement)
      .AddParam("module_ver", ModuleVersion)
      .Send();
}

void RateUsController::SendAction(PopupAction action, Placement placement) const {
  // The type is fixed because only the popup's buttons lead here.
  CreateEvent("rate_us_action", *_rateUsLogic)
      .AddParam("type", Type::custom)
      .AddParam("action", action)
      .AddParam("placement", placement)
      .AddParam("module_ver", ModuleVersion)
      .Send();
}

}  // namespace plumbay
