/*
 * Fills, sizes, colours and moves the toast card. OnInit stores the settings and the resting
 * position that later movements are measured from, so it has to come before PlayShow. Showing
 * activates the card, lays it out and then slides it in or places it at once; hiding runs the
 * other way and ends by deactivating it. A change of orientation or language goes through the same
 * layout steps. Both directions share one tween, which is killed before another starts, so two
 * movements never compete for the position and alpha.
 */
#include "modules/ui_elements/toast/toast_controller.h"

#include "modules/core/screen/screen_utils.h"
#include "modules/localization/components/localized_text_component.h"
#include "modules/localization/right_to_left/text_ext.h"
#include "modules/themes/theme_manager.h"

namespace plumbay {

namespace {

// How far above its resting place the card starts its entry and ends its exit.
constexpr float AnimationOffset = 142;
constexpr float Duration = 0.3f;

}  // namespace

ToastColors ToastColors::FromTheme() {
  using enum UiElementsThemeColorKey;
  // A colour that the theme lacks becomes clear, so that part of the card is invisible instead of
  // stopping the toast.
  const auto themed = [](auto key) { return ThemeManager::GetColorStatic(key).value_or(Color::Clear()); };
  return {.BackgroundColor = themed(toast_background),
          .BackgroundIconColor = themed(toast_offline_icon_background),
          .IconOfflineColor = themed(toast_offline_icon),
          .TitleColor = themed(toast_title_text),
          .DescriptionColor = themed(toast_description_text),
          .CloseButtonBackgroundColor = themed(toast_cross_icon_background),
          .CloseButtonCrossIconColor = themed(toast_cross_icon)};
}

void ToastController::Describe(TypeBuilder<ToastController>& type) {
  type.Base<UiComponent>()
      .Field("background", &ToastController::_background)
      .Field("iconOfflineBackground", &ToastController::_iconOfflineBackground)
      .Field("buttonCloseBackground", &ToastController::_buttonCloseBackground)
      .Field("iconOffline", &ToastController::_iconOffline)
      .Field("iconClose", &ToastController::_iconClose)
      .Field("title", &ToastController::_title)
      .Field("description", &ToastController::_description)
      .Field("closeButton", &ToastController::_closeButton)
      .Field("canvasGroup", &ToastController::_canvasGroup)
      .Field("tabletContentWidth", &ToastController::_tabletContentWidth)
      .Field("titleMinHeight", &ToastController::_titleMinHeight)
      .Field("minimalHeight", &ToastController::_minimalHeight)
      .Field("spaceBeforeTexts", &ToastController::_spaceBeforeTexts)
      .Field("spaceBetweenTexts", &ToastController::_spaceBetweenTexts)
      .Field("spaceAfterTexts", &ToastController::_spaceAfterTexts);
}

void ToastController::OnInit(ToastControllerSettings settings) {
  _settings = std::move(settings);
  // Read once here and not during a slide, because a card caught halfway would take that point as
  // its resting place.
  _startAnchoredPosition = Rectangle().AnchoredPosition();
}

void ToastController::PlayShow(Action onComplete, bool needAnimation) {
  Owner().SetActive(true);
  // The width is set before the texts are laid out, since it decides where their lines wrap and so
  // how high they are.
  ConfigureLayoutWidth();
  LayOutTexts();
  ConfigureColors();
  if (needAnimation) {
    // With a resting y of -20 the card starts at -20 + 142 = 122 and slides down from there.
    Rectangle().SetAnchoredPosition(AwayPosition());
    Slide(_startAnchoredPosition, 1, std::move(onComplete));
  } else {
    Rest(1);
    if (onComplete) onComplete();
  }
}

void ToastController::PlayHide(Action onComplete, bool needAnimation) {
  // The closure keeps its own reference to the card and tests it after onComplete, which may have
  // removed the toast. Deactivating comes last for both the animated and the immediate hide.
  const Action end = [card = Ref(&Owner()), onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    if (card) card->SetActive(false);
  };
  if (needAnimation) {
    Slide(AwayPosition(), 0, end);
  } else {
    Rest(0);
    end();
  }
}

void ToastController::OnOrientationChanged() {
  ConfigureLayoutWidth();
  LayOutTexts();
}

// Replaces just the two texts and measures again, as a translation may need more or fewer lines;
// the click action and the colours stay.
void ToastController::OnLanguageChange(std::string title, std::string description) {
  _settings.TitleText = std::move(title);
  _settings.DescriptionText = std::move(description);
  LayOutTexts();
}

void ToastController::ConfigureColors() {
  if (!_settings.OverrideColors) return;
  const ToastColors& colors = *_settings.OverrideColors;
  _background->SetColor(colors.BackgroundColor);
  _iconOfflineBackground->SetColor(colors.BackgroundIconColor);
  _buttonCloseBackground->SetColor(colors.CloseButtonBackgroundColor);
  _iconOffline->SetColor(colors.IconOfflineColor);
  _iconClose->SetColor(colors.CloseButtonCrossIconColor);
  _title->SetColor(colors.TitleColor);
  _description->SetColor(colors.DescriptionColor);

  // The cross has a background only while it is pressed.
  const Color pressed = colors.CloseButtonBackgroundColor, clear = pressed.WithAlpha(0);
  // Clear is the pressed colour with alpha 0, and the fade of 0 seconds makes the background
  // appear and vanish at once.
  _closeButton->SetColors(
      {.Normal = clear, .Highlighted = clear, .Pressed = pressed, .Disabled = clear, .FadeSeconds = 0});
}

void ToastController::ConfigureText() {
  _title->SetText(_settings.TitleText);
  _description->SetText(_settings.DescriptionText);
  for (const Ref<LocalizedFont>& font : GetComponentsInChildren<LocalizedFont>()) font->Start();
}

// Does nothing without a localization controller or in another language, and passes over an empty
// text.
void ToastController::ConfigureTextArabic() {
  const Ref<LocalizationControllerBase> localization = LocalizationControllerBase::Instance();
  if (!localization || !localization->IsArabic()) return;
  for (const Ref<Text>& text : {_title, _description}) {
    if (!text->GetText().empty()) TextExt::FixArabicLines(*text, /*isFixArabic=*/true);
  }
}

void ToastController::ConfigureLayoutWidth() {
  if (!ScreenUtils::IsTablet()) return;
  // Both anchors meet in one point, so the width set next is the card's own and no longer
  // stretches with the parent.
  const Vector2 topCenter(0.5f, 1);
  Rectangle().SetAnchors({topCenter, topCenter});
  Rectangle().SetWidth(_tabletContentWidth);
}

// Stacks the texts downward from the top edge. With the default sizes, a title that prefers 18 is
// raised to 22, so the description starts at 12 + 22 + 4 = 38. If it is 40 high, the card needs 38
// + 40 + 12 = 90, just the minimum; a shorter one still leaves the card at 90.
void ToastController::ConfigureLayoutHeight() {
  const float titleHeight = std::max(_title->PreferredHeight(), _titleMinHeight);
  const float descriptionTop = _spaceBeforeTexts + titleHeight + _spaceBetweenTexts;
  const float descriptionHeight = _description->PreferredHeight();
  _title->Rectangle().SetHeight(titleHeight);
  // Negative, because y grows upwards and the description lies below the top.
  _description->Rectangle().SetAnchoredY(-descriptionTop);
  _description->Rectangle().SetHeight(descriptionHeight);
  Rectangle().SetHeight(std::max(_minimalHeight, descriptionTop + descriptionHeight + _spaceAfterTexts));
}

void ToastController::OnCloseClick() {
  // A copy, because the action may hand the toast new settings.
  if (const Action onClick = _settings.OnClickEvent) onClick();
}

// The order matters: the heights are measured from the new texts, and the Arabic fix works on
// lines that depend on the final sizes.
void ToastController::LayOutTexts() {
  ConfigureText();
  ConfigureLayoutHeight();
  ConfigureTextArabic();
}

void ToastController::Rest(float alpha) {
  // Without this a slide under way would go on moving the card away from the values set here.
  _slide.Kill();
  Rectangle().SetAnchoredPosition(_startAnchoredPosition);
  _canvasGroup->SetAlpha(alpha);
}

void ToastController::Slide(Vector2 to, float alpha, Action onComplete) {
  const Easing ease = Curve::CubicBezier(0.64f, 0.04f, 0.35f, 1);
  _slide.Kill();
  // The move starts from wherever the card is, but the fade starts from the opposite alpha: 0 to 1
  // for a show, 1 to 0 for a hide, even when it cuts another slide short.
  _slide = Tweens::NewSequence(this)
               .Append(Rectangle().AnchoredMoveTo(to, Duration).SetEase(ease))
               .Join(_canvasGroup->FadeTo(alpha, Duration).From(1 - alpha).SetEase(ease))
               .OnComplete(std::move(onComplete));
}

Vector2 ToastController::AwayPosition() const { return _startAnchoredPosition + Vector2(0, AnimationOffset); }

}  // namespace plumbay
