// Open and close the modules' popups in the window manager of whichever scene is current.
#pragma once

#include "modules/rateus/rate_us_ui_adapter.h"
#include "modules/rewarded/rewarded_ui_adapter.h"

namespace plumbay {

class RateUsUIAdapter : public IRateUsUiAdapter {
 public:
  void OpenPopup(const RateUsWindowSettings& settings) override;
  void ClosePopup() override;
};

class RewardedUiAdapter : public IRewardedUiAdapter {
 public:
  void OpenPopup(const RewardedPopupVcSettings& settings) override;
  void PopupClose() override;
  void PopupBack() override;
  void PopupCrossClick() override {}
  Ref<RectTransform> GetMaskTarget() override { return nullptr; }
};

}  // namespace plumbay
