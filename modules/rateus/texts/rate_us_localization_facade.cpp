/*
 * Decides whether the prompt speaks through texts and fonts of its own or through the game's.
 * Initialize starts with the game's controllers and asks for the bundle of texts once the rules
 * allow it; the bytes that arrive become a text controller and a fonts controller, and the choice
 * is made again. SelectLocalizationController makes that choice and points the listener at the
 * result. A preferred language or a font that arrives later does not switch between the two sides
 * by itself: it counts at the next call of SelectLocalizationController.
 */
#include "modules/rateus/texts/rate_us_localization_facade.h"

#include <algorithm>

#include "modules/core/data/data_provider.h"
#include "modules/localization/files/language_detector.h"
#include "modules/localization/providers/localization_text_file_provider.h"
#include "modules/rateus/rules/rate_us_logic_controller.h"
#include "modules/ulvas/resources_provider.h"
#include "modules/wrappers/config/config_controller.h"

namespace plumbay {
namespace {

using RateUsAnalytics::LocalizationFailedReason;
using RateUsAnalytics::SendLocalizationFailed;

constexpr char TextsResourceId[] = "rate_us_loc";
constexpr char PreferredLanguageKey[] = "rate_preferred_language_code";

// The module's files state codes rather than languages.
class RateUsLocalizationTextFileProvider : public LocalizationTextFileProvider {
 public:
  using LocalizationTextFileProvider::LocalizationTextFileProvider;

 private:
  void ChooseFirstLanguage(const ILanguageDetector& detector) override {
    ParseLanguageCodes(detector.GetLocalizationCodes());
  }
};

}  // namespace

// Moves the subscription along with the controller, so that the window does not hear language
// changes from one no longer in use. A null controller leaves nothing connected, and the getters
// then answer with empty strings and false.
void RateUsLocalizationListener::SetLocalizationController(Ref<LocalizationControllerBase> controller) {
  _controller = std::move(controller);
  _languageChanges.Disconnect();
  if (_controller)
    _languageChanges =
        _controller->OnLanguageChange.Connect([this] { LocalizationChanged(GetLanguageCode()); });
}

RateUsLocalizationFacade::RateUsLocalizationFacade(
    std::shared_ptr<IDataProvider> dataProvider, std::shared_ptr<ResourcesProvider> resourcesProvider,
    std::shared_ptr<ILanguageDetector> languageDetector, Ref<LocalizationControllerBase> projectController,
    Ref<FontsControllerBase> projectFontsController, Ref<CultureInfoConfig> cultureInfoConfig,
    Ref<RateUsFontsSettings> rateUsFontsSettings, std::shared_ptr<IConfigController> configController)
    : _dataProvider(std::move(dataProvider)),
      _resourcesProvider(std::move(resourcesProvider)),
      _languageDetector(std::move(languageDetector)),
      _projectController(std::move(projectController)),
      _projectFontsController(std::move(projectFontsController)),
      _cultureInfoConfig(std::move(cultureInfoConfig)),
      _rateUsFontsSettings(std::move(rateUsFontsSettings)),
      _configController(std::move(configController)) {}

void RateUsLocalizationFacade::Initialize(Ref<RateUsLogicController> rateUsLogic) {
  _rateUsLogic = std::move(rateUsLogic);
  SelectLocalizationController();
  // The handler runs on later config updates too; once the module's texts are loaded,
  // LoadTextsIfWanted returns at its first line.
  if (!LoadTextsIfWanted()) _configController->ConfigUpdated.Add(this, [this] { LoadTextsIfWanted(); });
}

void RateUsLocalizationFacade::SelectLocalizationController() {
  // Texts and fonts switch together, so the module's text is never drawn with the game's font. For
  // example, a language that is found while its font is still downloading leaves both with the
  // game. The fonts controller is created after the text controller, hence the order of the tests.
  if (_moduleController && _moduleHasSuchLanguage && _moduleFontsController->IsFontReady()) {
    _currentController = _moduleController;
    _currentFontsController = _moduleFontsController;
  } else {
    _currentController = _projectController;
    _currentFontsController = _projectFontsController;
  }
  _listener.SetLocalizationController(_currentController);
}

void RateUsLocalizationFacade::SetPreferredLanguage(const std::string& languageCode) {
  // Stored first, because SelectModuleLanguage reads the value back. Before the texts have loaded,
  // that call does nothing, and CreateModuleControllers picks the stored code up later.
  _dataProvider->SetValue(PreferredLanguageKey, languageCode);
  SelectModuleLanguage();
}

void RateUsLocalizationFacade::ResetPreferredLanguage() {
  _dataProvider->Delete(PreferredLanguageKey);
  SelectModuleLanguage();
}

bool RateUsLocalizationFacade::LoadTextsIfWanted() {
  if (_moduleController) return false;
  const RateUsRules config = _rateUsLogic->GetConfigFromNative();
  if (!config.IsEnabled || !config.CustomUiForAndroid) return false;
  // The failure callback touches no member, so only the other one is wrapped in Guarded. After a
  // failure the current controllers stay as they are.
  _resourcesProvider->GetResourceAsBytesArray(
      TextsResourceId, Guarded(this, &RateUsLocalizationFacade::OnTextsArrived), [] {
        SendLocalizationFailed(TextsResourceId, LocalizationFailedReason::download_error,
                               "Failed to download RateUs localization file");
      });
  return true;
}

void RateUsLocalizationFacade::OnTextsArrived(const Bytes& bytes) {
  const Ref<Bundle> bundle = Bundle::FromBytes(bytes);
  // A null bundle and a bundle without the config take the same failure path below. On success the
  // bundle is not unloaded here.
  if (const auto config = bundle ? bundle->Assets().LoadFirst<RateUsLocalizationConfig>() : nullptr)
    return CreateModuleControllers(*config);

  if (bundle) bundle->Unload(Bundle::Objects::Destroy);
  _resourcesProvider->InvalidateResource(TextsResourceId);
  SendLocalizationFailed(TextsResourceId, LocalizationFailedReason::read_exception,
                         std::string("Failed to read RateUs localization file ") + TextsResourceId);
}

void RateUsLocalizationFacade::CreateModuleControllers(const RateUsLocalizationConfig& config) {
  const auto provider =
      std::make_shared<RateUsLocalizationTextFileProvider>(_languageDetector, config, _cultureInfoConfig);
  provider->Initialize();
  _moduleController = std::make_shared<RateUsLocalizationController>(provider);
  _moduleController->Initialize();
  // The language first, so that only its font is fetched.
  SelectModuleLanguage();
  _moduleFontsController =
      std::make_shared<RateUsFontsController>(_moduleController, *_rateUsFontsSettings, _resourcesProvider);
  _moduleFontsController->Initialize();
  SelectLocalizationController();
}

// Tries the stored code first and then the device's codes in their order. With "pt" stored, "de"
// and "en" from the device and texts for the last two, it sets "de". If no code has texts, the
// controller keeps its former language, and the cleared flag sends the window to the game's texts.
void RateUsLocalizationFacade::SelectModuleLanguage() {
  if (!_moduleController) return;
  std::vector<std::string> codes = _languageDetector->GetLocalizationCodes();
  // Without a stored choice this puts an empty code in front, which HasTextsFor turns down.
  codes.insert(codes.begin(), _dataProvider->GetValue(PreferredLanguageKey, ""));
  const auto found =
      std::ranges::find_if(codes, [this](const std::string& code) { return HasTextsFor(code); });
  _moduleHasSuchLanguage = found != codes.end();
  if (_moduleHasSuchLanguage) _moduleController->SetLanguage(*found);
}

// Accepts a code by its full form or by its first part alone, so a regional code passes when there
// are texts for the plain language. SetLanguage is given the code as it was listed, not the form
// that matched here.
bool RateUsLocalizationFacade::HasTextsFor(std::string_view code) const {
  if (code.empty()) return false;
  std::vector<std::string> parts;
  const std::string joined = LocalizationTextFileProviderBase::FormatLangCode(code, parts);
  return _moduleController->IsExist(joined) || (!parts.empty() && _moduleController->IsExist(parts.front()));
}

}  // namespace plumbay
