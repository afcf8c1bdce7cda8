// The rows of the settings hub's list. Their templates are in "ui/me_window/".
#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "modules/localization/components/localized_text_field.h"
#include "modules/ui_elements/graphics/counter_badge.h"
#include "modules/ui_elements/me_window/me_window_element.h"

namespace plumbay {

class MeWindowControl : public UiComponent {
 public:
  static void Describe(TypeBuilder<MeWindowControl>& type);

  void Initialize(MeWindowElementModel& model);
  bool IsShown() const { return _isShown; }

  virtual void Subscribe() {}
  virtual void Unsubscribe() {}
  virtual void ShowLogic();
  virtual void HideLogic();
  virtual void Select() {}
  virtual void Deselect() {}
  // Follows the entry's availability.
  virtual void UpdateLayout();
  // After every control's UpdateLayout.
  virtual void PostUpdateLayout() {}
  virtual void OnThemeChanged() {}

 protected:
  virtual void OnInitialize() = 0;
  virtual void ConfigureHeight() { Rectangle().SetHeight(Settings().Height); }
  const MeWindowElementSettingsBase& Settings() const { return *Model->Settings; }

  Ref<MeWindowElementModel> Model;

 private:
  bool _isShown = false;
};

class MeWindowControlEmptySpace : public MeWindowControl {
  void OnInitialize() override { ConfigureHeight(); }
};

class MeWindowControlButton : public MeWindowControl {
 public:
  static void Describe(TypeBuilder<MeWindowControlButton>& type);

  void Subscribe() override { _button->Clicked.Add(this, &MeWindowControlButton::OnButtonClick); }
  void Unsubscribe() override { _button->Clicked.Clear(); }
  void ShowLogic() override;
  void UpdateLayout() override;
  void Select() override;
  void Deselect() override;
  void OnThemeChanged() override { ShowColors(_isSelected); }

 protected:
  void OnInitialize() override;
  virtual void OnButtonClick();
  virtual void ConfigureButtonHeightFromTextSize() = 0;

  // Without a key the field is hidden.
  static void ShowKey(LocalizedTextField& field, const std::string& key);
  // Makes the field as tall as its text, and returns that height.
  static float FitHeight(LocalizedTextField& field);
  void ShowBadge() const;
  virtual void ShowColors(bool selected) const;

  Ref<Image> _backgroundImage;
  Ref<LocalizedTextField> _titleText;

 private:
  Ref<Button> _button;
  Ref<Image> _icon;
  Ref<SceneObject> _chevron;
  Ref<CounterBadge> _badge;
  bool _isSelected = false;
};

// One line with an icon. Within a group its background is a piece of the group's card.
class MeWindowControlDefaultButton : public MeWindowControlButton {
 public:
  static void Describe(TypeBuilder<MeWindowControlDefaultButton>& type);

  void ShowLogic() override;
  void UpdateLayout() override;
  void PostUpdateLayout() override { ConfigureGroupBackground(); }

 protected:
  void OnInitialize() override;
  void ConfigureButtonHeightFromTextSize() override;
  virtual void ConfigureGroupBackground();

 private:
  Ref<Image> _iconBack;
  Ref<Sprite> _firstElementSprite, _middleElementSprite, _oneElementSprite;
  float _paddingVertical = 22;
  float _minButtonHeight = 44;
};

// A card of its own, with a subtitle.
class MeWindowControlBigButton : public MeWindowControlButton {
 public:
  static void Describe(TypeBuilder<MeWindowControlBigButton>& type);

  void PostUpdateLayout() override { UpdateLayout(); }

 protected:
  void OnInitialize() override;
  void ConfigureButtonHeightFromTextSize() override;
  // The subtitle as well, which takes the title's colour on the selection, where its own would hardly show.
  void ShowColors(bool selected) const override;

 private:
  Ref<RectTransform> _textContainer;
  Ref<LocalizedTextField> _subtitleText;
  float _paddingVertical = 32;
  float _spaceBetweenTexts = 8;
  float _minButtonHeight = 82;
  float _textContainerRightTablet = 16;
  float _textContainerRightPhone = 52;  // Leaves room for the chevron.
};

}  // namespace plumbay
