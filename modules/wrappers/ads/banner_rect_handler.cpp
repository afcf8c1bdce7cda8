/*
 * Turns a rectangle's pixel bounds into screen fractions and offers them, unforced, to the ads
 * manager as the banner's room.
 */
#include "modules/wrappers/ads/banner_rect_handler.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/rect_transform.h"
#include "modules/wrappers/ads/ads_manager.h"

namespace plumbay {

Rect GetNativeAdPos(const RectTransform& rect) {
  const Rect pixels = ScreenSpace::BoundsOf(rect);
  const Rect share = Rect::FromCorners(pixels.Min() / Screen::Size(), pixels.Max() / Screen::Size());
  // Pixel bounds grow upwards, so the y is flipped: a top edge at 0.9 comes out as 0.1.
  return {share.x > 0.5f ? 0 : share.x, 1 - share.Max().y, share.width < 0.5f ? 1 : share.width,
          share.height};
}

void BannerRectHandler::Apply(IAdsManager& adsManager) const {
  adsManager.SetBannerNormalizedRect(GetNativeAdPos(RectOf(*this)), /*force=*/false);
}

}  // namespace plumbay
