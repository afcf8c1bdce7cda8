// A strip with a button for each section of the game, from the template "ui/tab_bar". On phones the buttons
// share it equally; on tablets they take their natural widths, and shrink alike if those do not fit.
#pragma once

#include "modules/ui_elements/tab_bar/tab_bar_button.h"

namespace plumbay {

class TabBarController : public UiComponent {
 public:
  static void Describe(TypeBuilder<TabBarController>& type);

  // A list as long as the present one keeps the present buttons, whatever its types.
  virtual void SetButtons(const std::vector<TabBarButtonType>& buttons, TabBarButtonType activeButton);
  // A press on the active button is reported, but silent.
  virtual void Subscribe(std::function<void(TabBarButtonType)> onClick, Action onPlaySound);
  virtual void Unsubscribe();
  virtual void Show();
  virtual void Hide() { _contentParent->Owner().SetActive(false); }

  float GetPreferredHeight() const;
  // On every button of that section.
  void SetBadgeCount(TabBarButtonType type, int count) const;

 protected:
  virtual void OnButtonClick(TabBarButtonType type);

 private:
  void OnCreated() override { Rectangle().SizeChanged.Add(this, &TabBarController::UpdateLayout); }

  void CreateButtons(const std::vector<TabBarButtonType>& types);
  void Activate(TabBarButtonType type);
  void UpdateLayout() const;
  void SetCommonFontSize() const;

  Ref<RectTransform> _contentParent, _buttonsParent;
  std::vector<Ref<TabBarButton>> _buttonsTemplatesPhone, _buttonsTemplatesTablet;
  float _heightPhones = 56;
  float _heightTablets = 50;
  float _tabletOffsetsMultiplier = 1.06f;  // The outer margins, in gaps.

  std::vector<Ref<TabBarButton>> _buttons;
  Ref<TabBarButton> _actualButton;
  std::function<void(TabBarButtonType)> _onClick;
  Action _onPlaySound;
  Connection _languageChanges;
  bool _isSubscribed = false;
};

}  // namespace plumbay
