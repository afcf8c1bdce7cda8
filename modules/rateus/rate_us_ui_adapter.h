// The module opens and closes no window itself: it asks the game, which knows the current window manager.
#pragma once

#include <functional>

#include "engine/base/ref.h"
#include "modules/rateus/rate_us_analytics.h"

namespace plumbay {

class RateUsLocalizationFacade;

struct RateUsWindowSettings {
  std::function<void(RateUsAnalytics::Placement)> OnYes, OnNo;
  RateUsAnalytics::Placement Placement = RateUsAnalytics::Placement::core;
  Ref<RateUsLocalizationFacade> LocalizationFacade;
  int SortingOrder = 0;  // 0 leaves the window in its canvas's order.
};

class IRateUsUiAdapter {
 public:
  virtual ~IRateUsUiAdapter() = default;

  // Opens a RateUsWindowController with these settings.
  virtual void OpenPopup(const RateUsWindowSettings& settings) = 0;
  // Harmless when it is not open.
  virtual void ClosePopup() = 0;
};

}  // namespace plumbay
