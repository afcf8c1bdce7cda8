// Places the boards window's parts: the tab bar, when there is more than one board, then the pages below
// it, and the bottom button under the pages. Only vertical offsets change, so that the pages keep the
// width their template gives them.
#pragma once

#include "engine/ui/ui_component.h"
#include "modules/ui_elements/segmented_control/segmented_controls.h"

namespace plumbay {

// In layout units; a template may override any of them.
struct LayoutConfig {
  static void Describe(TypeBuilder<LayoutConfig>& type);

  int controlsTopOffset = 12;
  int leaderboardsControlsOffset = 16;     // Between tab bar and pages, phone.
  int leaderboardsControlsOffsetTab = 12;  // The same, tablet.
  int leaderboardsTopOffset = 4;           // Pages without a tab bar, phone.
  int leaderboardsTopOffsetTab = 24;       // The same, tablet held upright.
  int leaderboardsTopOffsetTabLandscape = 16;
  int buttonWidth = 295;
  int buttonWidthTab = 343;
  int spaceHeight = 16;  // Between the pages and the bottom button.
};

class LeaderboardsLayoutConfigurator : public UiComponent {
 public:
  static void Describe(TypeBuilder<LeaderboardsLayoutConfigurator>& type);

  // Made from its template on first need, and kept.
  Ref<plumbay::SegmentedControls> SegmentedControls();
  void ConfigureView(bool hasSegmentedControls);
  float GetLeaderboardTopOffset(bool hasSegments) const;

 private:
  LayoutConfig _layout;
  Ref<plumbay::SegmentedControls> _segmentedControlsTemplate;
  Ref<RectTransform> _segmentedControlsParent;
  Ref<RectTransform> _leaderboards;
  Ref<RectTransform> _button;
  Ref<plumbay::SegmentedControls> _segmentedControls;
};

}  // namespace plumbay
