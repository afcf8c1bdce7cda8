// Divides the settings hub between its list and its panel: side by side on tablets; on phones the list fills
// the screen and the panel waits beside it. Both stay clear of the tab bar.
#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "modules/ui_elements/me_window/me_window_element.h"

namespace plumbay {

struct MeWindowLayoutSettings {
  // The list's share of the width.
  float TabletPortraitScreenPartControls = 0.413f;
  float TabletLandscapeScreenPartControls = 0.313f;
  float PhonesDefaultPaddingContent = 16;
  float TabletPortraitDefaultPaddingContent = 16;
  float TabletLandscapeDefaultPaddingContent = 56;
  bool OverrideSorting = false;
  int SortingOrder = 0;
  bool IsFadeAnimation = true;
  float FadeAnimationDuration = 0.2f;
  Ease FadeAnimationEase = Ease::InOutQuad;
};

class MeWindowLayoutConfigurator : public Behaviour {
 public:
  static void Describe(TypeBuilder<MeWindowLayoutConfigurator>& type);

  void Configure(float tabBarHeight, const MeWindowLayoutSettings& layout);
  void UpdateFadeImageSize(float tabBarHeight) const;
  void UpdateInnerContentLayout(float tabBarHeight, const MeWindowElementContentPaddingSettings& padding,
                                const MeWindowLayoutSettings& layout) const;
  // Only a list that fills its viewport scrolls.
  void UpdateScrollAvailability() const;
  void ResetScrollPosition() const { _controlsScrollRect->Content()->SetAnchoredPosition(Vector2(0)); }

 private:
  Ref<RectTransform> _controlsRectTransform;
  Ref<ScrollView> _controlsScrollRect;
  Ref<SceneObject> _verticalSeparator;
  Ref<RectTransform> _contentRectTransform;
  Ref<RectTransform> _innerContentParent;
  Ref<RectTransform> _fadeImageRect;  // Hangs from its top edge.
  Ref<RectTransform> _fullRect;
  // Runs also while the window is inactive. Guarded all the same, for it lasts until the memory of a
  // destroyed component goes, at the end of the frame.
  RoutineScope _routines;
};

}  // namespace plumbay
