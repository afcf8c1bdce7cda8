/*
 * Builds a column of buttons from a list of configurations and routes their clicks, through a fade
 * where the configuration asks for one. CreateButtons has to come before Subscribe, which connects
 * just the buttons that exist at that time.
 */
#include "game/screens/buttons/buttons_controller.h"

namespace plumbay {

void ButtonsController::Describe(TypeBuilder<ButtonsController>& type) {
  type.Base<Behaviour>()
      .Field("container", &ButtonsController::_container)
      .Field("buttonBlue", &ButtonsController::_buttonBlue)
      .Field("buttonWhite", &ButtonsController::_buttonWhite)
      .Field("buttonTransparent", &ButtonsController::_buttonTransparent);
}

void ButtonsController::CreateButtons(std::vector<ButtonConfig> buttonsConfig,
                                      FadeAnimation startFadeAnimation) {
  // The exchange empties _buttons before the old objects are destroyed, so the list holds no
  // destroyed button while the new ones are made.
  for (const auto& [button, config] : std::exchange(_buttons, {})) button->Owner().DestroyNow();
  _startFadeAnimation = std::move(startFadeAnimation);
  for (ButtonConfig& config : buttonsConfig) {
    const Ref<ExtendedMirelButton> button = Instantiate(TemplateFor(config.Type), &_container->Owner());
    button->Owner().SetName(config.Name);
    button->SetActive(true);
    button->SetTitle(config.Localization);
    // The configuration is moved last, because the lines above still read its type, name and
    // title.
    _buttons.emplace_back(button, std::move(config));
  }
}

void ButtonsController::Subscribe() {
  // Each handler carries its own copy of the configuration and does not point into _buttons.
  for (const auto& entry : _buttons)
    entry.first->Subscribe([this, config = entry.second] { OnClick(config); });
}

void ButtonsController::Unsubscribe() {
  for (const auto& [button, config] : _buttons) button->UnsubscribeAll();
}

Ref<ExtendedMirelButton> ButtonsController::TemplateFor(ButtonType type) const {
  if (type == ButtonType::Transparent) return _buttonTransparent.Load();
  // Any type other than Transparent and White gets the blue template.
  return type == ButtonType::White ? _buttonWhite.Load() : _buttonBlue.Load();
}

void ButtonsController::OnClick(const ButtonConfig& config) const {
  // A button without a callback still plays its fade, so an action that does nothing stands in for
  // the empty one.
  const Action callback = config.Callback ? config.Callback : [] {};
  if (config.IsFadeAnimationRequired) {
    _startFadeAnimation(callback);
  } else {
    callback();
  }
}

}  // namespace plumbay
