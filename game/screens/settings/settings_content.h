// The rows of the settings. Phone and tablet put the same content into different frames.
#pragma once

#include <vector>

#include "engine/ui/controls/button.h"
#include "game/screens/kit/mirel_rounded_ui_element.h"
#include "game/screens/kit/mirel_toggle.h"
#include "modules/ui/windows/window_view.h"
#include "modules/ui_elements/graphics/counter_badge.h"

namespace plumbay {

class SettingsWindowController;

class SettingsContent : public Behaviour {
 public:
  static void Describe(TypeBuilder<SettingsContent>& type);

  void OnSubscribe(SettingsWindowController& controller);
  void OnUnsubscribe();

  // California's law asks for a row of its own in place of the privacy preferences.
  void CheckAndActivateEuPrivacyButtons();
  void SetUnreadMessageCount(int count, bool isShowButton);
  void SetActiveHapticToggle(bool state);
  void SetDefaultTogglesValue(bool sound, bool music, bool haptic, bool autolock);

 private:
  Ref<MirelToggle> _soundToggle, _musicToggle, _autolockToggle, _vibrationToggle;
  Ref<MirelRoundedUiElement> _autolockRoundedElement;
  Ref<SceneObject> _vibrationObj;
  Ref<Button> _howToButton, _helpButton, _newMessageButton, _aboutGameButton;
  Ref<Button> _privacyPreferencesButton, _privacyDoNotSellButton, _privacyRightsButton;
  std::vector<Ref<Button>> _doneButton;
  Ref<CounterBadge> _unreadBadge;

  std::vector<Connection> _subscriptions;
};

class SettingsWindowView : public AbstractWindowView {
 public:
  static void Describe(TypeBuilder<SettingsWindowView>& type);

  SettingsContent& Content() const { return *_settingsContent; }

 private:
  void ShowLogic(Action onComplete) override;
  void OnUnsubscribe() override { _settingsContent->OnUnsubscribe(); }

  Ref<SettingsContent> _settingsContent;
};

}  // namespace plumbay
