/*
 * Implements the list's rows in layers: the base control ties visibility to the entry's
 * availability, the button adds texts, colours, badge and press handling, and the two concrete
 * buttons work out their heights and backgrounds. Initialize comes first, since the rest reads the
 * entry through Model. ShowLogic and UpdateLayout call their base version first and then refit the
 * row, so sizes follow the current text. Whatever depends on other rows waits for
 * PostUpdateLayout.
 */
#include "modules/ui_elements/me_window/me_window_controls.h"

#include "modules/core/screen/screen_utils.h"
#include "modules/themes/theme_manager.h"

namespace plumbay {
namespace {

void SetColor(Graphic& graphic, UiElementsThemeColorKey key) {
  // A key for which the theme has no colour leaves the graphic as it is.
  graphic.SetColor(ThemeManager::GetColorStatic(key).value_or(graphic.GetColor()));
}

}  // namespace

void MeWindowControl::Describe(TypeBuilder<MeWindowControl>& type) { type.Base<UiComponent>(); }

void MeWindowControl::Initialize(MeWindowElementModel& model) {
  // Set before OnInitialize, whose overrides read Settings() and so dereference Model.
  Model = &model;
  OnInitialize();
}

void MeWindowControl::ShowLogic() {
  Owner().SetActive(true);
  _isShown = true;
}

void MeWindowControl::HideLogic() {
  Owner().SetActive(false);
  _isShown = false;
}

void MeWindowControl::UpdateLayout() {
  const auto& isAvailable = Settings().GetControlAvailabilityFunc;
  // An entry without the function is left as it is. Otherwise the row changes only when the answer
  // differs from its present state: available but hidden leads to ShowLogic, unavailable but shown
  // to HideLogic. Both are virtual, so a row that reappears also refreshes its colours and height.
  if (!isAvailable || isAvailable(*Model) == _isShown) return;
  _isShown ? HideLogic() : ShowLogic();
}

void MeWindowControlButton::Describe(TypeBuilder<MeWindowControlButton>& type) {
  type.Base<MeWindowControl>()
      .Field("button", &MeWindowControlButton::_button)
      .Field("backgroundImage", &MeWindowControlButton::_backgroundImage)
      .Field("titleText", &MeWindowControlButton::_titleText)
      .Field("icon", &MeWindowControlButton::_icon)
      .Field("chevron", &MeWindowControlButton::_chevron)
      .OptionalField("badge", &MeWindowControlButton::_badge);
}

void MeWindowControlButton::OnInitialize() {
  // Only a starting height, taken from the entry; ShowLogic and UpdateLayout replace it with one
  // fitted to the text.
  ConfigureHeight();
  ShowKey(*_titleText, Settings().LocalizationKeyTitle);
  _icon->SetSprite(Settings().Sprite);
  _chevron->SetActive(!ScreenUtils::IsTablet());
}

void MeWindowControlButton::ShowLogic() {
  MeWindowControl::ShowLogic();
  ShowColors(false);
  ShowBadge();
  ConfigureButtonHeightFromTextSize();
}

void MeWindowControlButton::UpdateLayout() {
  MeWindowControl::UpdateLayout();
  ShowBadge();
  ConfigureButtonHeightFromTextSize();
}

void MeWindowControlButton::ShowBadge() const {
  // The badge is optional in the template. An entry without a count function sets it to 0.
  if (_badge) _badge->SetCount(Settings().GetBadgeCountFunc ? Settings().GetBadgeCountFunc(*Model) : 0);
}

// The assignment stores the state and passes it on in one step; OnThemeChanged later repaints from
// the stored value.
void MeWindowControlButton::Select() { ShowColors(_isSelected = true); }
void MeWindowControlButton::Deselect() { ShowColors(_isSelected = false); }

void MeWindowControlButton::ShowColors(bool selected) const {
  using enum UiElementsThemeColorKey;
  SetColor(*_backgroundImage, selected ? me_window_tablet_selected_color : me_window_button_background);
  SetColor(*_titleText->GetComponent<Text>(),
           selected ? me_window_title_text_selected : me_window_title_text);
}

void MeWindowControlButton::OnButtonClick() {
  // A copy, so that the entry does not vanish with the model while its own action is running.
  const MeWindowElement settings = Model->Settings;
  if (settings->PressActionDefault) settings->PressActionDefault(*Model);
  // The application's action may have dropped the entry.
  if (Model) Model->PressActionInner(*Model);
}

void MeWindowControlButton::ShowKey(LocalizedTextField& field, const std::string& key) {
  field.Owner().SetActive(!key.empty());
  // The old text stays in the hidden field. With a key, the field is activated and started before
  // the key is set, and that order matters to a field that has not run yet.
  if (key.empty()) return;
  field.Start();
  field.SetKeyProperty(key);
}

float MeWindowControlButton::FitHeight(LocalizedTextField& field) {
  const float height = field.GetComponent<Text>()->PreferredHeight();
  RectOf(field).SetHeight(height);
  return height;
}

void MeWindowControlDefaultButton::Describe(TypeBuilder<MeWindowControlDefaultButton>& type) {
  type.Base<MeWindowControlButton>()
      .Field("iconBack", &MeWindowControlDefaultButton::_iconBack)
      .Field("firstElementSprite", &MeWindowControlDefaultButton::_firstElementSprite)
      .Field("middleElementSprite", &MeWindowControlDefaultButton::_middleElementSprite)
      .Field("oneElementSprite", &MeWindowControlDefaultButton::_oneElementSprite)
      .Field("paddingVertical", &MeWindowControlDefaultButton::_paddingVertical)
      .Field("minButtonHeight", &MeWindowControlDefaultButton::_minButtonHeight);
}

void MeWindowControlDefaultButton::OnInitialize() {
  MeWindowControlButton::OnInitialize();
  _iconBack->SetColor(Settings().SpriteBackColor);
}

void MeWindowControlDefaultButton::ShowLogic() {
  MeWindowControlButton::ShowLogic();
  ConfigureGroupBackground();
}

void MeWindowControlDefaultButton::UpdateLayout() {
  MeWindowControlButton::UpdateLayout();
  // Follows the base update, which may just have shown or hidden this row.
  Model->GroupsController.UpdateGroupLineVisibility(*Model);
}

void MeWindowControlDefaultButton::ConfigureButtonHeightFromTextSize() {
  // With the default values, a text 20 high gives 42 and is raised to 44, while one 40 high gives
  // 62.
  Rectangle().SetHeight(std::max(_minButtonHeight, FitHeight(*_titleText) + _paddingVertical));
}

// The bottom piece is the top one upside down.
void MeWindowControlDefaultButton::ConfigureGroupBackground() {
  const MeWindowGroupsController& groups = Model->GroupsController;
  // Tested before first and last, since a lone row counts as both. Three visible rows get the
  // first sprite, the middle one, and the first one flipped; a lone row gets its own sprite,
  // unflipped.
  const bool isAlone = groups.IsOneVisibleElementInGroup(*Model);
  const bool isFirst = groups.IsFirstVisibleElement(*Model), isLast = groups.IsLastVisibleElement(*Model);
  _backgroundImage->SetSprite(isAlone             ? _oneElementSprite
                              : isFirst || isLast ? _firstElementSprite
                                                  : _middleElementSprite);
  _backgroundImage->Owner().SetLocalScale({1, isLast && !isAlone ? -1 : 1, 1});
}

void MeWindowControlBigButton::Describe(TypeBuilder<MeWindowControlBigButton>& type) {
  type.Base<MeWindowControlButton>()
      .Field("textContainer", &MeWindowControlBigButton::_textContainer)
      .Field("subtitleText", &MeWindowControlBigButton::_subtitleText)
      .Field("paddingVertical", &MeWindowControlBigButton::_paddingVertical)
      .Field("spaceBetweenTexts", &MeWindowControlBigButton::_spaceBetweenTexts)
      .Field("minButtonHeight", &MeWindowControlBigButton::_minButtonHeight)
      .Field("textContainerRightTablet", &MeWindowControlBigButton::_textContainerRightTablet)
      .Field("textContainerRightPhone", &MeWindowControlBigButton::_textContainerRightPhone);
}

void MeWindowControlBigButton::OnInitialize() {
  MeWindowControlButton::OnInitialize();
  ShowKey(*_subtitleText, Settings().LocalizationKeySubtitile);
  const float right = ScreenUtils::IsTablet() ? _textContainerRightTablet : _textContainerRightPhone;
  // The offset runs from the right anchor, so a margin of 52 is stored as -52. The vertical offset
  // is kept.
  _textContainer->SetOffsetMax({-right, _textContainer->OffsetMax().y});
}

void MeWindowControlBigButton::ShowColors(bool selected) const {
  MeWindowControlButton::ShowColors(selected);
  using enum UiElementsThemeColorKey;
  SetColor(*_subtitleText->GetComponent<Text>(),
           selected ? me_window_title_text_selected : me_window_button_subtitle);
}

void MeWindowControlBigButton::ConfigureButtonHeightFromTextSize() {
  float height = FitHeight(*_titleText);
  // A subtitle hidden for want of a key adds neither its height nor the gap. With the defaults, a
  // title of 20 and a subtitle of 16 make 44 for the container; with padding that is 76, raised to
  // 82. A title of 40 makes 64, and the row 96.
  if (_subtitleText->Owner().IsActiveSelf()) height += _spaceBetweenTexts + FitHeight(*_subtitleText);
  _textContainer->SetHeight(height);
  Rectangle().SetHeight(std::max(_minButtonHeight, height + _paddingVertical));
}

}  // namespace plumbay
