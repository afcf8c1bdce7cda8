/*
 * Turns the spacing numbers of the config into the top and bottom edges of the pages.
 * ConfigureView is the entry point: it takes the gap above the pages from GetLeaderboardTopOffset,
 * adds the tab bar's own extent when there is one, then fits the bottom edge over the button. The
 * sums start from the config and the parts' present sizes, not from the pages' previous offsets,
 * so a repeated call does not add up. Tablet and orientation are read anew on each call.
 */
#include "modules/tournaments/ui/leaderboards/leaderboards_layout.h"

#include "modules/core/screen/screen_utils.h"

namespace plumbay {

void LayoutConfig::Describe(TypeBuilder<LayoutConfig>& type) {
  type.OptionalField("controlsTopOffset", &LayoutConfig::controlsTopOffset)
      .OptionalField("leaderboardsControlsOffset", &LayoutConfig::leaderboardsControlsOffset)
      .OptionalField("leaderboardsControlsOffsetTab", &LayoutConfig::leaderboardsControlsOffsetTab)
      .OptionalField("leaderboardsTopOffset", &LayoutConfig::leaderboardsTopOffset)
      .OptionalField("leaderboardsTopOffsetTab", &LayoutConfig::leaderboardsTopOffsetTab)
      .OptionalField("leaderboardsTopOffsetTabLandscape", &LayoutConfig::leaderboardsTopOffsetTabLandscape)
      .OptionalField("buttonWidth", &LayoutConfig::buttonWidth)
      .OptionalField("buttonWidthTab", &LayoutConfig::buttonWidthTab)
      .OptionalField("spaceHeight", &LayoutConfig::spaceHeight);
}

void LeaderboardsLayoutConfigurator::Describe(TypeBuilder<LeaderboardsLayoutConfigurator>& type) {
  type.Base<UiComponent>()
      .OptionalField("layout", &LeaderboardsLayoutConfigurator::_layout)
      .Field("segmentedControlsTemplate", &LeaderboardsLayoutConfigurator::_segmentedControlsTemplate)
      .Field("segmentedControlsParent", &LeaderboardsLayoutConfigurator::_segmentedControlsParent)
      .Field("leaderboards", &LeaderboardsLayoutConfigurator::_leaderboards)
      .OptionalField("button", &LeaderboardsLayoutConfigurator::_button);
}

// The type is written with its namespace because inside this class the bare name means this
// method.
Ref<plumbay::SegmentedControls> LeaderboardsLayoutConfigurator::SegmentedControls() {
  if (!_segmentedControls)
    _segmentedControls = Instantiate(_segmentedControlsTemplate, &_segmentedControlsParent->Owner());
  return _segmentedControls;
}

// With tabs this is just the gap under the bar, and ConfigureView adds the rest; without tabs it
// is the whole distance. Orientation matters only for a tablet without tabs.
float LeaderboardsLayoutConfigurator::GetLeaderboardTopOffset(bool hasSegments) const {
  const bool tablet = ScreenUtils::IsTablet();
  if (hasSegments)
    return static_cast<float>(tablet ? _layout.leaderboardsControlsOffsetTab
                                     : _layout.leaderboardsControlsOffset);
  if (!tablet) return static_cast<float>(_layout.leaderboardsTopOffset);
  return static_cast<float>(ScreenUtils::IsLandscape() ? _layout.leaderboardsTopOffsetTabLandscape
                                                       : _layout.leaderboardsTopOffsetTab);
}

void LeaderboardsLayoutConfigurator::ConfigureView(bool hasSegmentedControls) {
  float top = GetLeaderboardTopOffset(hasSegmentedControls);
  if (hasSegmentedControls) {
    const Ref<plumbay::SegmentedControls> controls = SegmentedControls();
    controls->Owner().SetActive(true);
    RectTransform& bar = controls->Rectangle();
    bar.SetAnchoredPosition({0, -static_cast<float>(_layout.controlsTopOffset)});
    // On a phone with a bar 40 high: 16 + 40 + 12 = 68, so the pages' top edge moves to -68.
    top += bar.Height() + static_cast<float>(_layout.controlsTopOffset);
  } else if (_segmentedControls) {
    _segmentedControls->Owner().SetActive(false);  // Left from a tournament that had more boards.
  }
  _leaderboards->SetOffsetMax({_leaderboards->OffsetMax().x, -top});
  if (!_button) return;
  // A button 50 high at y 20 gives 50 + 20 + 16 = 86.
  const float bottom =
      _button->Height() + _button->AnchoredPosition().y + static_cast<float>(_layout.spaceHeight);
  _leaderboards->SetOffsetMin({_leaderboards->OffsetMin().x, bottom});
  _button->SetSizeDelta(
      {static_cast<float>(ScreenUtils::IsTablet() ? _layout.buttonWidthTab : _layout.buttonWidth),
       _button->SizeDelta().y});
}

}  // namespace plumbay
