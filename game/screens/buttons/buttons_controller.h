// The large buttons of a screen are not part of its template: a provider lists them, and this component makes
// and runs them. The template "ui/kit/button_column" is one.
#pragma once

#include "engine/assets/asset.h"
#include "game/screens/kit/mirel_button.h"
#include "game/services/modes/win_screen_config.h"

namespace plumbay {

class IButtonsConfigProvider {
 public:
  virtual ~IButtonsConfigProvider() = default;
  virtual std::vector<ButtonConfig> GetButtonsConfig() = 0;
};

class ButtonsController : public Behaviour {
 public:
  // Fades the window, and then calls its argument, which is never empty.
  using FadeAnimation = std::function<void(Action)>;

  static void Describe(TypeBuilder<ButtonsController>& type);

  // Replaces the buttons of an earlier call.
  void CreateButtons(std::vector<ButtonConfig> buttonsConfig, FadeAnimation startFadeAnimation);
  void Subscribe();
  void Unsubscribe();

 private:
  Ref<ExtendedMirelButton> TemplateFor(ButtonType type) const;
  void OnClick(const ButtonConfig& config) const;

  Ref<RectTransform> _container;
  LazyRef<ExtendedMirelButton> _buttonBlue, _buttonWhite, _buttonTransparent;

  std::vector<std::pair<Ref<ExtendedMirelButton>, ButtonConfig>> _buttons;
  FadeAnimation _startFadeAnimation;
};

}  // namespace plumbay
