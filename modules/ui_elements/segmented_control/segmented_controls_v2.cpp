/*
 * Builds a row of equal segments whose positions are computed here, not by a layout group. Init
 * stores the settings, refreshes the colours, activates as many pooled objects as are needed,
 * fills them in and lays them out. The stored settings are the shared state: the counts, the
 * present selection and the click handler are read from them. SelectControl changes the selection
 * in place, while a rotation only repeats the layout.
 */
#include "modules/ui_elements/segmented_control/segmented_controls_v2.h"

#include "modules/themes/theme_manager.h"
#include "modules/ui_elements/layout/instance_pool.h"

namespace plumbay {

void SegmentedControlsColorSetup::Describe(TypeBuilder<SegmentedControlsColorSetup>& type) {
  using Setup = SegmentedControlsColorSetup;
  type.Field("needUpdateColors", &Setup::NeedUpdateColors)
      .Field("useDefaultKeys", &Setup::UseDefaultKeys)
      .Field("separatorColor", &Setup::SeparatorColor)
      .Field("textSelectedColor", &Setup::TextSelectedColor)
      .Field("textDeselectedColor", &Setup::TextDeselectedColor)
      .Field("badgeColor", &Setup::BadgeColor)
      .Field("badgeTextColor", &Setup::BadgeTextColor)
      .Field("separatorKey", &Setup::SeparatorKey)
      .Field("textSelectedKey", &Setup::TextSelectedKey)
      .Field("textDeselectedKey", &Setup::TextDeselectedKey)
      .Field("badgeKey", &Setup::BadgeKey)
      .Field("badgeTextKey", &Setup::BadgeTextKey);
}

void SegmentedControlsColorSetup::Apply() {
  // When the flag is off, the colours set through the described fields stay in force.
  if (!NeedUpdateColors) return;
  // The lambda is generic because the default keys come from two enums. A key the theme does not
  // know gives a fully transparent colour, so the part stays in place but cannot be seen.
  const auto read = [this](auto defaultKey, std::string_view key) {
    return ThemeManager::GetColorStatic(UseDefaultKeys ? NameOf(defaultKey) : key).value_or(Color::Clear());
  };
  using enum UiElementsThemeColorKey;
  SeparatorColor = read(segmented_controls_separator, SeparatorKey);
  TextSelectedColor = read(CommonThemeColor::CalloutText, TextSelectedKey);
  TextDeselectedColor = read(segmented_controls_deselect_text, TextDeselectedKey);
  BadgeColor = read(segmented_controls_counter_bg, BadgeKey);
  BadgeTextColor = read(segmented_controls_counter_text, BadgeTextKey);
}

void SegmentedControlsV2Badge::Describe(TypeBuilder<SegmentedControlsV2Badge>& type) {
  type.Base<UiComponent>()
      .Field("text", &SegmentedControlsV2Badge::_text)
      .Field("background", &SegmentedControlsV2Badge::_background);
}

void SegmentedControlsV2Badge::Setup(const std::optional<std::string>& text,
                                     const SegmentedControlsColorSetup& colors) const {
  // A missing value hides the badge, whereas an empty string keeps it visible with no text.
  Owner().SetActive(text.has_value());
  _text->SetText(text.value_or(""));
  _text->SetColor(colors.BadgeTextColor);
  _background->SetColor(colors.BadgeColor);
}

void SegmentedControlsV2Item::Describe(TypeBuilder<SegmentedControlsV2Item>& type) {
  type.Base<Segment>()
      .Field("badgeTemplate", &SegmentedControlsV2Item::_badgeTemplate)
      .Field("badgeParent", &SegmentedControlsV2Item::_badgeParent);
}

void SegmentedControlsV2Item::Init(const SegmentedControlsSetupItemV2& setup, bool isOn,
                                   const SegmentedControlsColorSetup& colors, const SelectionMotion& motion,
                                   Action onClick) {
  // The colours must be set before Begin, which takes the titles' alphas as their full ones. On a
  // reused item one title was left at alpha 0 by its last state, and setting the colour restores
  // it.
  _selectedText->SetColor(colors.TextSelectedColor);
  _deselectedText->SetColor(colors.TextDeselectedColor);
  Begin(setup.Title, isOn, motion, std::move(onClick));
  SetBadge(setup.Badge, colors);
}

void SegmentedControlsV2Item::SetBadge(const std::optional<std::string>& value,
                                       const SegmentedControlsColorSetup& colors) {
  // A segment that has never had a badge gets no object for it. Once made, the badge is kept, and
  // a later call without a value hides it, so a reused item does not show its old text.
  if (!_badge && value) _badge = Instantiate(_badgeTemplate, _badgeParent);
  if (_badge) _badge->Setup(value, colors);
}

void SegmentedControlsV2::Describe(TypeBuilder<SegmentedControlsV2>& type) {
  type.Base<UiComponent>()
      .Field("root", &SegmentedControlsV2::_root)
      .Field("separatorTemplate", &SegmentedControlsV2::_separatorTemplate)
      .Field("separatorParent", &SegmentedControlsV2::_separatorParent)
      .Field("itemTemplate", &SegmentedControlsV2::_itemTemplate)
      .Field("itemParent", &SegmentedControlsV2::_itemParent)
      .Field("selection", &SegmentedControlsV2::_selection)
      .Field("motion", &SegmentedControlsV2::_motion)
      .Field("colorSetup", &SegmentedControlsV2::_colorSetup);
}

void SegmentedControlsV2::Init(SegmentedControlsSetupV2 settings) {
  // This comes first because the segment and separator counts used below are taken from the stored
  // settings.
  _settings = std::move(settings);
  // The separators and items copy these colours below, so they have to be read from the theme
  // before that.
  _colorSetup.Apply();

  ActivateFirst(_separators, SeparatorCount(), _separatorTemplate, _separatorParent->Owner());
  for (const Ref<Image>& separator : _separators) separator->SetColor(_colorSetup.SeparatorColor);
  // Setting the colour has just given the separators their full alpha, including those beside the
  // selection, so the hiding must come after it.
  ColorizeSeparators(/*animated=*/false);

  ActivateFirst(_items, SegmentCount(), _itemTemplate, _itemParent->Owner());
  for (int i = 0; i < SegmentCount(); ++i) {
    // The handler reads the callback and the Subscribed flag at the time of the click, so
    // Subscribe and Unsubscribe take effect without rebuilding the segments.
    _items[i]->Init(_settings.Segments[i], i == _settings.Selection, _colorSetup, _motion, [this, i] {
      // A copy, because the handler may build the control anew.
      if (const auto onClick = _settings.OnClick; onClick && _settings.Subscribed) onClick(i);
    });
  }
  // The items and separators must exist by now, as the layout goes through them by index.
  BuildLayout();
}

void SegmentedControlsV2::SelectControl(int index, bool animated) {
  // The new index is stored before anything else, because ColorizeSeparators and MoveSelection
  // read it from the settings.
  if (std::exchange(_settings.Selection, index) == index) return;
  ColorizeSeparators(animated);
  // Going through all segments needs no record of the old one: those whose state does not change
  // return at once.
  for (int i = 0; i < SegmentCount(); ++i) _items[i]->SetSelection(i == index, animated);
  MoveSelection(animated);
}

void SegmentedControlsV2::SetControlBadge(int index, const std::optional<std::string>& value) const {
  // The badge goes to the item alone and not into the stored settings, and it uses the colours
  // that the last Init prepared.
  if (index >= 0 && index < SegmentCount()) _items[index]->SetBadge(value, _colorSetup);
}

float SegmentedControlsV2::SegmentWidth(const RectTransform& row) const {
  // A row 600 wide with four segments gives 150. Counting at least one segment keeps an empty row
  // from dividing by zero.
  return row.Width() / static_cast<float>(std::max(SegmentCount(), 1));
}

void SegmentedControlsV2::BuildLayout() {
  for (int k = 0; k < SeparatorCount(); ++k) {
    // Separator k stands at the right edge of segment k. With segments 150 wide and four of them,
    // the separators are at 150, 300 and 450. Widths are measured on each part's own parent, as
    // these may differ.
    _separators[k]->Rectangle().SetAnchoredPosition(
        {SegmentWidth(*_separatorParent) * static_cast<float>(k + 1), 0});
  }
  for (int i = 0; i < SegmentCount(); ++i) {
    _items[i]->Rectangle().SetAnchoredPosition({SegmentWidth(*_itemParent) * static_cast<float>(i), 0});
    _items[i]->Rectangle().SetSizeDelta({SegmentWidth(*_itemParent), 0});
  }
  // The highlight gets its width before it is moved, because MoveSelection multiplies that width
  // by the selected index.
  _selection->SetSizeDelta({SegmentWidth(*_selection->Parent()), 0});
  // A rotation in the middle of a slide ends here too: the slide was aimed at a position for the
  // old width, so it is dropped and the highlight jumps to the new place.
  MoveSelection(/*animated=*/false);
}

void SegmentedControlsV2::ColorizeSeparators(bool animated) const {
  // Spare separators lie behind those in use and are left out. The list must already hold
  // SeparatorCount() entries, which Init sees to before calling this. The colour's own alpha
  // serves as the full one, so a translucent separator returns to its proper strength.
  FadeSeparators(std::span(_separators).first(SeparatorCount()), _settings.Selection,
                 _colorSetup.SeparatorColor.a, animated, _motion);
}

void SegmentedControlsV2::MoveSelection(bool animated) {
  _slide.Kill();
  // A width of 150 and selection 2 give 300, the left edge of the third segment.
  const float x = _selection->SizeDelta().x * static_cast<float>(_settings.Selection);
  if (!animated) return _selection->SetAnchoredPosition({x, 0});
  _slide = _selection->AnchoredMoveXTo(x, _motion.Seconds).SetEase(_motion.Curve);
}

}  // namespace plumbay
