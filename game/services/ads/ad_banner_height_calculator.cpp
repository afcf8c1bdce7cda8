/*
 * Converts between points, pixels, millimetres and shares of the screen, and tells how much of its
 * height a banner takes. On tablets the height comes from the ads manager; elsewhere it is worked
 * out from the standard banner's proportions. That second path also hands the resulting rectangle
 * to the ads manager, so asking for the height has an effect.
 */
#include "game/services/ads/ad_banner_height_calculator.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/wrappers/ads/ads_manager.h"

namespace plumbay {
namespace {

constexpr float DefaultDpi = 72;
constexpr float PointsPerInch = 160;
constexpr float MillimetersPerInch = 25.4f;
constexpr Vector2 StandardBannerPoints{320, 50};

}  // namespace

float ScreenConversions::Dpi() { return Screen::Dpi() == 0 ? DefaultDpi : Screen::Dpi(); }
float ScreenConversions::PointsToPixels(float points) { return points * Dpi() / PointsPerInch; }
float ScreenConversions::PixelsToPoints(float pixels) { return pixels / PointsToPixels(1); }
float ScreenConversions::PixelsToMillimeters(float pixels) { return pixels * MillimetersPerInch / Dpi(); }
float ScreenConversions::PointsToScreenViewportHeight(float points) {
  return PointsToPixels(points) / Screen::Size().y;
}
float ScreenConversions::PointsToScreenViewportWidth(float points) {
  return PointsToPixels(points) / Screen::Size().x;
}

bool AdBannerHeightCalculator::IsAdaptiveBanner() { return !ScreenUtils::IsTablet(); }

float AdBannerHeightCalculator::GetMaxBannerViewportHeight() const {
  // The banner is as high as its proportions demand at full width, but no lower than 50 points. On
  // a screen of 1080 by 1920 at 480 dots per inch that is the larger of 168.75 and 150 pixels, or
  // about 0.088 of the height.
  const float atFullWidth = Screen::Size().x * StandardBannerPoints.y / StandardBannerPoints.x;
  const float height =
      std::max(atFullWidth, ScreenConversions::PointsToPixels(StandardBannerPoints.y)) / Screen::Size().y;
  _adsManager->SetBannerNormalizedRect({0, 1 - height, 1, height}, /*force=*/false);
  return height;
}

float AdBannerHeightCalculator::GetViewportBannerHeight() const {
  if (IsAdaptiveBanner()) return GetMaxBannerViewportHeight();
  return static_cast<float>(GetBannerHeightInScreenPixels()) / Screen::Size().y;
}

int AdBannerHeightCalculator::GetBannerHeightInScreenPixels() const { return _adsManager->GetBannerHeight(); }

}  // namespace plumbay
