// The virtual device screen that the game lays itself out on. The window fills in the metrics and reads back
// the game's wishes; the game never learns the window's real size. Main thread only.
#pragma once

#include "engine/base/math.h"

namespace plumbay {

// In virtual pixels. The defaults are the phone.
struct ScreenMetrics {
  int Width = 1080;
  int Height = 2340;
  float Density = 2.625f;  // Pixels per point.
  float Dpi = 420;
  float TopInset = 0;
  float BottomInset = 0;

  static ScreenMetrics Phone() { return {}; }
  static ScreenMetrics Tablet() { return {.Width = 1536, .Height = 2048, .Density = 2, .Dpi = 320}; }

  // The same device turned a quarter.
  ScreenMetrics Rotated() const { return {Height, Width, Density, Dpi, TopInset, BottomInset}; }
  bool operator==(const ScreenMetrics&) const = default;
};

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// Where automatic rotation may turn the screen.
struct Autorotation {
  bool ToPortrait = true;
  bool ToPortraitUpsideDown = true;
  bool ToLandscapeLeft = true;
  bool ToLandscapeRight = true;
};

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

namespace Screen {

const ScreenMetrics& Metrics();
void SetMetrics(const ScreenMetrics& metrics);

inline int Width() { return Metrics().Width; }
inline int Height() { return Metrics().Height; }
inline Vector2 Size() { return {Width(), Height()}; }
inline float Dpi() { return Metrics().Dpi; }
inline float Density() { return Metrics().Density; }
Rect SafeArea();

// How the screen lies now; never AutoRotation.
ScreenOrientation Orientation();
// Pins the screen, or with AutoRotation (the default) frees it.
void SetOrientation(ScreenOrientation orientation);
Autorotation GetAutorotation();
void SetAutorotation(Autorotation allowed);
// What the window asks before it turns the screen.
bool AllowsPortrait();
bool AllowsLandscape();

// Seconds, or a constant of SleepTimeout.
int GetSleepTimeout();
void SetSleepTimeout(int timeout);

}  // namespace Screen

}  // namespace plumbay
