/*
 * Builds the buttons of a tab strip from templates, lights the active one and shares out the
 * strip's width among them. SetButtons fills the list that the other methods walk, so it comes
 * before Show, which initializes and places what is there. A click passes from the button to
 * OnButtonClick, which plays the sound, moves the highlight and calls the handler given to
 * Subscribe. The layout is worked out again on Show, on a change of size and, while subscribed, on
 * a change of language.
 */
#include "modules/ui_elements/tab_bar/tab_bar_controller.h"

#include <algorithm>

#include "modules/core/screen/screen_utils.h"
#include "modules/localization/localization_controller.h"

namespace plumbay {

void TabBarController::Describe(TypeBuilder<TabBarController>& type) {
  type.Base<UiComponent>()
      .Field("contentParent", &TabBarController::_contentParent)
      .Field("buttonsParent", &TabBarController::_buttonsParent)
      .Field("buttonsTemplatesPhone", &TabBarController::_buttonsTemplatesPhone)
      .Field("buttonsTemplatesTablet", &TabBarController::_buttonsTemplatesTablet)
      .Field("heightPhones", &TabBarController::_heightPhones)
      .Field("heightTablets", &TabBarController::_heightTablets)
      .Field("tabletOffsetsMultiplier", &TabBarController::_tabletOffsetsMultiplier);
}

void TabBarController::SetButtons(const std::vector<TabBarButtonType>& buttons,
                                  TabBarButtonType activeButton) {
  if (buttons.size() != _buttons.size()) {
    // The list is emptied before its buttons are destroyed, so CreateButtons appends to an empty
    // one.
    for (const Ref<TabBarButton>& button : std::exchange(_buttons, {})) button->Owner().Destroy();
    CreateButtons(buttons);
  }
  Activate(activeButton);
}

void TabBarController::CreateButtons(const std::vector<TabBarButtonType>& types) {
  const auto& originals = ScreenUtils::IsTablet() ? _buttonsTemplatesTablet : _buttonsTemplatesPhone;
  for (const TabBarButtonType type : types) {
    const auto original = std::ranges::find(originals, type, &TabBarButton::ButtonType);
    if (original == originals.end()) {
      throw std::invalid_argument("The tab bar has no template for " + std::string(NameOf(type)));
    }
    const Ref<TabBarButton> button = _buttons.emplace_back(Instantiate(*original, &_buttonsParent->Owner()));
    button->Owner().SetName(std::string(NameOf(type)));
    button->Owner().SetActive(true);
    // The flag is read at the moment of the click, so buttons made before or after Subscribe
    // behave alike.
    button->Clicked().Add(this, [this, type] {
      if (_isSubscribed) OnButtonClick(type);
    });
  }
}

// Lights the first button of the type and puts out the rest, even others of the same type. With no
// match, none is lit and _actualButton stays null.
void TabBarController::Activate(TabBarButtonType type) {
  _actualButton = nullptr;
  for (const Ref<TabBarButton>& button : _buttons) {
    button->SetState(!_actualButton && button->ButtonType() == type);
    if (button->State()) _actualButton = button;
  }
}

void TabBarController::Subscribe(std::function<void(TabBarButtonType)> onClick, Action onPlaySound) {
  // A second call without an Unsubscribe between keeps the first handlers.
  if (std::exchange(_isSubscribed, true)) return;
  _onClick = std::move(onClick);
  _onPlaySound = std::move(onPlaySound);
  if (const Ref<LocalizationControllerBase> localization = LocalizationControllerBase::Instance()) {
    _languageChanges = localization->OnLanguageChange.Connect([this] { UpdateLayout(); });
  }
}

void TabBarController::Unsubscribe() {
  _isSubscribed = false;
  _onClick = nullptr;
  _onPlaySound = nullptr;
  _languageChanges.Disconnect();
}

void TabBarController::Show() {
  _contentParent->SetHeight(GetPreferredHeight());
  _contentParent->Owner().SetActive(true);
  for (const Ref<TabBarButton>& button : _buttons) button->Initialize();
  UpdateLayout();
}

float TabBarController::GetPreferredHeight() const {
  return ScreenUtils::IsTablet() ? _heightTablets : _heightPhones;
}

void TabBarController::SetBadgeCount(TabBarButtonType type, int count) const {
  for (const Ref<TabBarButton>& button : _buttons) {
    if (button->ButtonType() == type) button->SetBadgeCount(count);
  }
}

void TabBarController::OnButtonClick(TabBarButtonType type) {
  // Must come before Activate, which makes the pressed button the active one and would silence
  // every press.
  if (_onPlaySound && (!_actualButton || _actualButton->ButtonType() != type)) _onPlaySound();
  Activate(type);
  // A copy, because the handler usually leaves the screen, which unsubscribes.
  if (const auto onClick = _onClick) onClick(type);
}

void TabBarController::UpdateLayout() const {
  constexpr float LeastWidth = 0.01f;
  const float width = _buttonsParent->Width();
  // Also keeps the size() - 1 below from wrapping round on an empty list.
  if (_buttons.empty() || width < LeastWidth) return;

  const bool isTablet = ScreenUtils::IsTablet();
  const auto weightOf = [&](const Ref<TabBarButton>& button) {
    return isTablet ? button->GetPreferredWidth() : 1;
  };
  float total = 0;
  for (const Ref<TabBarButton>& button : _buttons) total += weightOf(button);

  // Two tablet buttons of 100 in a width of 300 leave 100 for 2 * 1.06 + 1 = 3.12 gaps of about
  // 32, with margins of about 34. Widths of 100 and 200 in 150 are halved instead, with no gaps.
  // On phones three weights of 1 in 360 give 120 each.
  const bool hasGaps = isTablet && total <= width;
  const float gapCount = 2 * _tabletOffsetsMultiplier + static_cast<float>(_buttons.size() - 1);
  const float gap = hasGaps ? (width - total) / gapCount : 0;
  float x = gap * _tabletOffsetsMultiplier;
  for (const Ref<TabBarButton>& button : _buttons) {
    const float buttonWidth = weightOf(button) * (hasGaps ? 1 : width / total);
    button->Place(x, buttonWidth);
    x += buttonWidth + gap;
  }
  if (!hasGaps) SetCommonFontSize();
}

// Lets each label fit itself first, then fixes all at the smallest size found. Without labels the
// infinite start value is not applied.
void TabBarController::SetCommonFontSize() const {
  std::vector<Ref<Text>> labels;
  float smallest = INFINITY;
  for (const Ref<TabBarButton>& button : _buttons) {
    if (!button->Label()) continue;
    labels.emplace_back(button->Label())->SetAutoSize(true);
    smallest = std::min(smallest, labels.back()->FittedFontSize());
  }
  for (const Ref<Text>& label : labels) {
    label->SetAutoSize(false);
    label->SetFontSize(smallest);
  }
}

}  // namespace plumbay
