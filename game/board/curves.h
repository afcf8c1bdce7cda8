// The easing curves of the board's animations.
#pragma once

#include "engine/tween/easing.h"

namespace plumbay::BoardCurves {

inline Curve Default() { return Curve::CubicBezier(0.25f, 0.1f, 0.25f, 1); }
inline Curve EaseOut() { return Curve::CubicBezier(0.01f, 0, 0.58f, 1); }
inline Curve EaseBoth() { return Curve::CubicBezier(0.42f, 0, 0.58f, 1); }
// The control heights of -1 and 1.4 make the value dip below its start and pass its end before
// settling.
inline Curve AdsIconScale() { return Curve::CubicBezier(0.3f, -1, 0.5f, 1.4f); }
// Overshoots to about 1.29.
inline Curve StackSpawnBounce() { return Curve::CubicBezier(0.25f, 0.1f, 0.3f, 2); }

}  // namespace plumbay::BoardCurves
