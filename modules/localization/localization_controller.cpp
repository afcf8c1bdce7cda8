/*
 * Answers text lookups from the game's main provider and the features' additional ones, and moves
 * both to a new language together. A change reaches the providers first, then the number
 * formatter, then the listeners of OnLanguageChange, so that listeners find the rest already
 * switched. One controller is shared through a global reference.
 */
#include "modules/localization/localization_controller.h"

#include "engine/base/global.h"
#include "modules/localization/providers/additional_localization_provider.h"

namespace plumbay {

Ref<LocalizationControllerBase> LocalizationControllerBase::Instance() {
  return Global<Ref<LocalizationControllerBase>>();
}

void LocalizationControllerBase::SetInstance(Ref<LocalizationControllerBase> controller) {
  Global<Ref<LocalizationControllerBase>>() = std::move(controller);
}

void LocalizationControllerBase::Initialize() {
  // The flag is set before the work, so a repeated call does nothing, even one made by a listener
  // of the event below.
  if (std::exchange(_isInitialized, true)) return;
  _numberFormatter = std::make_shared<CultureNumberFormatter>(_provider);
  _numberFormatter->ConfigureCultureInfo();
  OnLanguageChange();
}

std::string LocalizationControllerBase::GetValueByKey(std::string_view key,
                                                      bool useAdditionalAsFallback) const {
  std::string value;
  // The returned flag decides on the fallback, not whether the text is empty.
  if (!_provider->TryGetValue(key, value) && useAdditionalAsFallback)
    _providersManager.TryGetValueByKey(key, value);
  return value;
}

std::string LocalizationControllerBase::GetValueByKey(std::string_view key, std::string_view type,
                                                      bool useMainAsFallback) const {
  std::string value;
  // The reverse order of the other overload: the additional providers of this type first, the main
  // one only if asked.
  if (!_providersManager.TryGetValueByKey(key, type, value) && useMainAsFallback)
    _provider->TryGetValue(key, value);
  return value;
}

void LocalizationControllerBase::SetLanguage(std::string_view languageCode) {
  // Without a real change nothing is reconfigured and no event is raised.
  if (languageCode.empty() || languageCode == GetActual()) return;
  SetLanguageToProviders(languageCode);
  // There is no formatter before Initialize, which configures it for the language that is then
  // current.
  if (_numberFormatter) _numberFormatter->ConfigureCultureInfo();
  OnLanguageChange();
}

void LocalizationControllerBase::SetLanguageToProviders(std::string_view languageCode) {
  _provider->SetActualLocalization(languageCode);
  // The code as it was asked for: a feature may have a language that the game lacks.
  _providersManager.SetLanguageCode(languageCode);
}

bool LocalizationControllerBase::TryAddAdditionalProvider(
    const std::shared_ptr<IAdditionalLocalizationProvider>& provider) {
  // The tests run left to right: a null provider, or one without a language file, is turned down
  // before the manager sees it. False can also mean that the manager refused it.
  return provider && provider->HasAnyLanguageFile() && _providersManager.AddProvider(provider);
}

Ref<LocalizationController> LocalizationController::Instance() {
  return LocalizationControllerBase::Instance().As<LocalizationController>();
}

void LocalizationController::Initialize() {
  // Set before the base raises OnLanguageChange, so that a listener asking for Instance gets this
  // controller.
  SetInstance(this);
  LocalizationControllerBase::Initialize();
}

}  // namespace plumbay
