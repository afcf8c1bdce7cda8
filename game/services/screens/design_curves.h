// The designers' easing curves that the board shares with the screens, so that both move in the same way.
#pragma once

#include "engine/tween/easing.h"

namespace plumbay::DesignConstants {

inline const Curve CurveDefault = Curve::CubicBezier(0.25f, 0.1f, 0.25f, 1);
inline const Curve CurveEaseOut = Curve::CubicBezier(0.01f, 0, 0.58f, 1);
// These overshoot.
inline const Curve CurveAdsIconScale = Curve::CubicBezier(0.3f, -1, 0.5f, 1.4f);
inline const Curve StackSpawnBounce = Curve::CubicBezier(0.25f, 0.1f, 0.3f, 2);

}  // namespace plumbay::DesignConstants
