// The module's own prompt: a question with yes and no. The back key does not close it.
#pragma once

#include "modules/localization/components/localized_text_field.h"
#include "modules/rateus/rate_us_ui_adapter.h"
#include "modules/ui/windows/window_controller.h"

namespace plumbay {

class Button;
class Canvas;

// Takes its text and font from the controllers that it is given before it starts, not from the shared ones.
class RateUsLocalizedTextField : public LocalizedTextField {
 public:
  void SetLocalization(Ref<LocalizationControllerBase> localization, Ref<FontsControllerBase> fonts);

 private:
  Ref<LocalizationControllerBase> CreateLocalizationController() const override { return _givenLocalization; }
  Ref<FontsControllerBase> CreateFontsController() const override { return _givenFonts; }

  Ref<LocalizationControllerBase> _givenLocalization;
  Ref<FontsControllerBase> _givenFonts;
};

class RateUsWindowView : public AbstractWindowView {
 public:
  static void Describe(TypeBuilder<RateUsWindowView>& type);

  void SetLocalization(const RateUsLocalizationFacade& facade) const;
  void SetSortingOrder(int order) const;

  Ref<Button> YesButton, NoButton;

 private:
  void ShowLogic(Action onComplete) override;
  void HideLogic(Action onComplete) override;
  void OnUnsubscribe() override;
  void ApplyTheme() const;

  Ref<Canvas> _canvas;
  Ref<RateUsLocalizedTextField> _titleTextField, _descriptionTextField, _yesButtonTextField,
      _noButtonTextField;
  Connection _themeChanges;
};

class RateUsWindowController : public AbstractWindowController<RateUsWindowView>,
                               public IOpen<RateUsWindowSettings> {
 public:
  std::string ScreenId() const override { return "rate_us"; }
  void Open(const RateUsWindowSettings& settings) override;

 private:
  void OnSubscribe() override;
  void OnUnsubscribe() override;

  RateUsWindowSettings _settings;
};

}  // namespace plumbay
