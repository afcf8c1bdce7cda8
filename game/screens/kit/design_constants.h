// The designers' colours, timings and curves, so that every screen moves in the same way.
#pragma once

#include "engine/base/math.h"
#include "engine/tween/easing.h"

namespace plumbay::DesignConstants {

inline constexpr Color MirelBlue{46 / 255.0f, 134 / 255.0f, 237 / 255.0f, 1};
inline constexpr Color MirelRed{255 / 255.0f, 59 / 255.0f, 48 / 255.0f, 1};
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

inline Curve CreateCurve(float x1, float y1, float x2, float y2) {
  return Curve::CubicBezier(x1, y1, x2, y2);
}

inline const Curve CurveDefault = CreateCurve(0.25f, 0.1f, 0.25f, 1);
inline const Curve CurveEaseOut = CreateCurve(0.01f, 0, 0.58f, 1);
inline const Curve CurveFadeOut = CreateCurve(0.64f, 0.04f, 0.35f, 1);
inline const Curve CurveHintCounter = CreateCurve(0.55f, 0.05f, 0.67f, 0.19f);
inline const Curve CurveSplashScreenIconStart = CurveDefault;
inline const Curve CurveSplashScreenIconFadeOut = CurveDefault;

// These overshoot.
inline const Curve CurveLivesBar = CreateCurve(0.23f, 1.25f, 0.54f, 1.5f);
inline const Curve CurveStarsAnimation = CreateCurve(0.34f, 1.56f, 0.64f, 1);
inline const Curve CurveAdsIconScale = CreateCurve(0.3f, -1, 0.5f, 1.4f);
inline const Curve CurveNoMovesPopup = CreateCurve(0.3f, 2, 0.53f, 1);
inline const Curve CurveWinScreenWidgetMulti = CreateCurve(0.56f, -0.45f, 0.03f, 1.5f);
inline const Curve StackSpawnBounce = CreateCurve(0.25f, 0.1f, 0.3f, 2);

}  // namespace plumbay::DesignConstants
