// The designers' colours, timings and curves, so that every screen moves in the same way.
#pragma once

#include "engine/base/math.h"
#include "game/services/screens/design_curves.h"

namespace plumbay::DesignConstants {

// Channels are written as 0 to 255 and divided by a float, since an integer division would give 0
// for anything below 255. Here 46 becomes about 0.18.
inline constexpr Color MirelBlue{46 / 255.0f, 134 / 255.0f, 237 / 255.0f, 1};
inline constexpr Color MirelRed{255 / 255.0f, 59 / 255.0f, 48 / 255.0f, 1};
// The hint button turns this grey when it is offline or has nothing left to offer.
inline constexpr Color MirelGray2{173 / 255.0f, 182 / 255.0f, 194 / 255.0f, 1};
inline constexpr Color MirelGray3{195 / 255.0f, 203 / 255.0f, 213 / 255.0f, 1};
inline constexpr Color MirelDarkBlue{52 / 255.0f, 72 / 255.0f, 97 / 255.0f, 1};

// Seconds.
inline constexpr float HeartDelayBetween = 0.1f;
inline constexpr float HeartDecreaseDelay = 0;
inline constexpr float HeartDecreaseDuration = 0.3f;
inline constexpr float HeartIncreaseDelay = 0;
inline constexpr float HeartIncreaseDuration = 0.3f;
inline constexpr float HintCounterDelay = 0;
inline constexpr float HintCounterDuration = 0.2f;

inline const Curve CurveFadeOut = Curve::CubicBezier(0.64f, 0.04f, 0.35f, 1);
// Both control points lie low, so the roll starts slowly and is fastest at its end, where the
// counter's text is swapped.
inline const Curve CurveHintCounter = Curve::CubicBezier(0.55f, 0.05f, 0.67f, 0.19f);
inline const Curve CurveSplashScreenIconStart = CurveDefault;
inline const Curve CurveSplashScreenIconFadeOut = CurveDefault;

// These overshoot.
inline const Curve CurveLivesBar = Curve::CubicBezier(0.23f, 1.25f, 0.54f, 1.5f);
inline const Curve CurveStarsAnimation = Curve::CubicBezier(0.34f, 1.56f, 0.64f, 1);
// Rises to 1.25 of the way before it settles at 1.
inline const Curve CurveNoMovesPopup = Curve::CubicBezier(0.3f, 2, 0.53f, 1);
// The negative control point makes it back away from the start first.
inline const Curve CurveWinScreenWidgetMulti = Curve::CubicBezier(0.56f, -0.45f, 0.03f, 1.5f);

}  // namespace plumbay::DesignConstants
