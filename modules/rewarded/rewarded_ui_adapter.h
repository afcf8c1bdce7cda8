// The module opens and closes no window itself: it asks the game, which knows the current window manager.
#pragma once

#include "engine/base/event.h"

namespace plumbay {

class RectTransform;

struct RewardedPopupVcSettings {
  Action CloseAction;
  Action BackAction;
  bool OverrideSorting = false;
  int SortingOrder = 0;
  bool IsTitleEnabled = true;
  Action ClickCrossAction;
  std::function<Ref<RectTransform>()> MaskTargetGetter;
};

class IRewardedUiAdapter {
 public:
  virtual ~IRewardedUiAdapter() = default;

  // Opens a RewardedPopupVc with these settings.
  virtual void OpenPopup(const RewardedPopupVcSettings& settings) = 0;
  virtual void PopupClose() = 0;
  virtual void PopupBack() = 0;
  // The bottom sheet's cross was tapped; the popup is closing already.
  virtual void PopupCrossClick() = 0;
  // What a bottom sheet leaves undimmed; may be empty.
  virtual Ref<RectTransform> GetMaskTarget() = 0;
};

}  // namespace plumbay
