// A card with a title, a description and a close cross, which slides in from above. Its owner makes it from
// "ui/toast" and decides when it goes, even after the cross is pressed. Completions may be empty; a
// transition that another one cuts short never calls its own.
#pragma once

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"

namespace plumbay {

struct ToastColors {
  static ToastColors FromTheme();

  Color BackgroundColor;
  Color BackgroundIconColor;
  Color IconOfflineColor;
  Color TitleColor;
  Color DescriptionColor;
  Color CloseButtonBackgroundColor;
  Color CloseButtonCrossIconColor;
};

struct ToastControllerSettings {
  std::string TitleText;  // Both texts are already localized.
  std::string DescriptionText;
  Action OnClickEvent;
  std::optional<ToastColors> OverrideColors;  // In place of the template's.
};

class ToastController : public UiComponent {
 public:
  static void Describe(TypeBuilder<ToastController>& type);

  // Where the card is now becomes its resting place.
  virtual void OnInit(ToastControllerSettings settings);
  virtual void OnSubscribe() { _closeButton->Clicked.Add(this, &ToastController::OnCloseClick); }
  virtual void OnUnsubscribe() { _closeButton->Clicked.Remove(this, &ToastController::OnCloseClick); }
  virtual void PlayShow(Action onComplete = {}, bool needAnimation = true);
  virtual void PlayHide(Action onComplete = {}, bool needAnimation = true);
  virtual void OnUnload() { _slide.Kill(); }
  virtual void OnOrientationChanged();
  virtual void OnLanguageChange(std::string title, std::string description);

 protected:
  virtual void ConfigureColors();
  virtual void ConfigureText();
  virtual void ConfigureTextArabic();
  virtual void ConfigureLayoutWidth();
  virtual void ConfigureLayoutHeight();
  virtual void OnCloseClick();

  ToastControllerSettings _settings;

 private:
  void LayOutTexts();
  void Rest(float alpha);
  void Slide(Vector2 to, float alpha, Action onComplete);
  Vector2 AwayPosition() const;

  Ref<Graphic> _background, _iconOfflineBackground, _buttonCloseBackground, _iconOffline, _iconClose;
  Ref<Text> _title, _description;
  Ref<Button> _closeButton;
  Ref<CanvasGroup> _canvasGroup;
  float _tabletContentWidth = 355;
  float _titleMinHeight = 22;
  float _minimalHeight = 90;
  float _spaceBeforeTexts = 12;
  float _spaceBetweenTexts = 4;
  float _spaceAfterTexts = 12;

  Tween _slide;
  Vector2 _startAnchoredPosition{0};
};

}  // namespace plumbay
