// Passes a controller's language on to modules that know only the listener's interface.
#pragma once

#include "modules/core/localization/localization_listener.h"
#include "modules/localization/localization_controller.h"

namespace plumbay {

class LocalizationListener : public ILocalizationListener {
 public:
  // The default controller is looked up anew at each construction. It is dereferenced below, so a
  // LocalizationController has to be initialised before a listener is made without an argument.
  explicit LocalizationListener(
      Ref<LocalizationControllerBase> controller = LocalizationControllerBase::Instance())
      : _localizationController(std::move(controller)) {
    // Reads the code when the event arrives, so it passes on the primary code of the file that is
    // now current, not the code that was asked for.
    _localizationController->OnLanguageChange.Add(this, [this] { LocalizationChanged(GetLanguageCode()); });
  }

  std::string GetLanguageCode() const override { return _localizationController->GetActual(); }
  std::string GetDefaultLanguageCode() const override { return _localizationController->GetDefault(); }
  bool IsArabic() const override { return _localizationController->IsArabic(); }

 private:
  Ref<LocalizationControllerBase> _localizationController;
};

}  // namespace plumbay
