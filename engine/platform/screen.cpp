/*
 * Keeps the device's metrics and the game's wishes for rotation and sleep in one global state. The
 * setters only store: pinning an orientation changes neither the metrics nor what Orientation()
 * answers, which follows from width and height until new metrics arrive.
 */
#include "engine/platform/screen.h"

#include "engine/base/global.h"

namespace plumbay {
namespace {

struct ScreenState {
  ScreenMetrics Metrics;
  ScreenOrientation Wanted = ScreenOrientation::AutoRotation;
  Autorotation Allowed;
  int Sleep = SleepTimeout::SystemSetting;
};

ScreenState& State() { return Global<ScreenState>(); }

bool IsLandscape(ScreenOrientation orientation) {
  return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

}  // namespace

const ScreenMetrics& Screen::Metrics() { return State().Metrics; }
void Screen::SetMetrics(const ScreenMetrics& metrics) { State().Metrics = metrics; }

Rect Screen::SafeArea() {
  // Screen y runs upwards, so the bottom inset raises the lower corner. A phone with insets of 100
  // above and 50 below gives (0, 50) to (1080, 2240).
  return Rect::FromCorners({0, Metrics().BottomInset}, Size() - Vector2(0, Metrics().TopInset));
}

ScreenOrientation Screen::Orientation() {
  // A square screen counts as portrait, and the upside-down and right-hand variants are not told
  // apart.
  return Width() > Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::SetOrientation(ScreenOrientation orientation) { State().Wanted = orientation; }
Autorotation Screen::GetAutorotation() { return State().Allowed; }
void Screen::SetAutorotation(Autorotation allowed) { State().Allowed = allowed; }

bool Screen::AllowsPortrait() {
  // A pin decides alone; the allowed directions count only under AutoRotation.
  if (State().Wanted != ScreenOrientation::AutoRotation) return !IsLandscape(State().Wanted);
  return State().Allowed.ToPortrait || State().Allowed.ToPortraitUpsideDown;
}

bool Screen::AllowsLandscape() {
  if (State().Wanted != ScreenOrientation::AutoRotation) return IsLandscape(State().Wanted);
  return State().Allowed.ToLandscapeLeft || State().Allowed.ToLandscapeRight;
}

int Screen::GetSleepTimeout() { return State().Sleep; }
void Screen::SetSleepTimeout(int timeout) { State().Sleep = timeout; }

}  // namespace plumbay
