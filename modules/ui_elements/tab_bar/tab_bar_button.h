// One section of the tab bar, coloured by whether it is the active one.
#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "modules/themes/theme_keys.h"
#include "modules/ui_elements/graphics/counter_badge.h"

namespace plumbay {

enum class TabBarButtonType {
  Empty,
  Main,
  DailyChallenge,
  Statistic,
  CustomButton1,
  CustomButton2,
  CustomButton3,
  Meta,
  Me
};
constexpr auto NamesOf(TabBarButtonType) {
  return NamesInOrder<TabBarButtonType>("Empty", "Main", "DailyChallenge", "Statistic", "CustomButton1",
                                        "CustomButton2", "CustomButton3", "Meta", "Me");
}

class TabBarButton : public UiComponent {
 public:
  static void Describe(TypeBuilder<TabBarButton>& type);

  TabBarButtonType ButtonType() const { return _type; }
  const Ref<Text>& Label() const { return _text; }
  Event<>& Clicked() const { return _button->Clicked; }

  bool State() const { return _state; }
  void SetState(bool isActive);
  // What waits for the player in the button's section; 0 shows none. A button without a badge ignores it.
  void SetBadgeCount(int count) const {
    if (_badge) _badge->SetCount(count);
  }

  // Gives the label its text now, so that it can be measured.
  void Initialize() const;
  float GetPreferredWidth() const { return _extraButtonSpaceTablet + (_text ? _text->PreferredWidth() : 0); }
  // Over the bar's whole height.
  void Place(float x, float width) const;

 private:
  TabBarButtonType _type = TabBarButtonType::Empty;
  Ref<Button> _button;
  Ref<Text> _text;
  std::vector<Ref<Graphic>> _graphics;
  Ref<CounterBadge> _badge;
  float _extraButtonSpaceTablet = 70;
  UiElementsThemeColorKey _enabledColorKey = UiElementsThemeColorKey::tab_bar_enable;
  UiElementsThemeColorKey _disabledColorKey = UiElementsThemeColorKey::tab_bar_disable;
  bool _state = false;
};

}  // namespace plumbay
