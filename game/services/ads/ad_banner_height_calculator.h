#pragma once

#include "engine/base/ref.h"

namespace plumbay {

class IAdsManager;

// A point is a 160th of an inch. A screen that reports no density counts as 72 dots per inch.
namespace ScreenConversions {

float Dpi();
float PointsToPixels(float points);
float PixelsToPoints(float pixels);
float PixelsToMillimeters(float pixels);
float PointsToScreenViewportHeight(float points);
float PointsToScreenViewportWidth(float points);

}  // namespace ScreenConversions

// How much of the screen's height a banner takes. On phones the banner adapts to the room it is given.
class AdBannerHeightCalculator {
 public:
  explicit AdBannerHeightCalculator(Ref<IAdsManager> adsManager) : _adsManager(std::move(adsManager)) {}

  static bool IsAdaptiveBanner();
  // Also gives the adverts that much room.
  float GetMaxBannerViewportHeight() const;
  float GetViewportBannerHeight() const;
  // The place has no margin round the banner.
  float GetViewportBannerPlaceHeight() const { return GetViewportBannerHeight(); }
  int GetBannerHeightInScreenPixels() const;

 private:
  Ref<IAdsManager> _adsManager;
};

}  // namespace plumbay
