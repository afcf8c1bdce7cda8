#pragma once

#include "engine/scene/component.h"

namespace plumbay {

class IAdsManager;
class RectTransform;

// Where a rectangle lies, in fractions of the screen and measured from its top, as the native side wants it.
// A banner is never squeezed: less than half the width counts as all of it, and the right half as the left
// edge.
Rect GetNativeAdPos(const RectTransform& rect);

// Offers its own rectangle as the room for the banner.
class BannerRectHandler : public Component {
 public:
  void Apply(IAdsManager& adsManager) const;
};

}  // namespace plumbay
