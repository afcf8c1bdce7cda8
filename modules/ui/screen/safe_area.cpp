/*
 * Fits rectangles to the part of the screen that is free of cut-outs and system bars. The base
 * class remembers the screen and safe area of the last successful Fit and applies again when they
 * differ. A Fit that returns false records nothing, so a difference remains and is tried again at
 * the next update. SafeAreaBorders sizes strips around the free part, while SafeAreaContent places
 * its own rectangle inside it.
 */
#include "modules/ui/screen/safe_area.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "modules/core/screen/screen_utils.h"

namespace plumbay {
namespace {

// Shorter side first, so turning the device changes nothing: 1920 by 1080 and 1080 by 1920 both
// give 1080 and 1920.
Vector2Int ScreenSides() {
  const Vector2Int size = Screen::Size();
  return {std::min(size.x, size.y), std::max(size.x, size.y)};
}

}  // namespace

void SafeAreaBase::Describe(TypeBuilder<SafeAreaBase>& type) { type.Base<UiComponent>(); }

void SafeAreaBase::Apply() {
  if (!Fit()) return;
  _width = Screen::Width();
  _sides = ScreenSides();
  _lastArea = ScreenUtils::SafeArea();
  _isApplied = true;
  Applied();
}

void SafeAreaBase::OnAfterUpdate() {
  // The width is compared too, since a quarter turn leaves the sorted sides equal.
  if (_width != Screen::Width() || _sides != ScreenSides() || _lastArea != ScreenUtils::SafeArea()) Apply();
}

void SafeAreaBorders::Describe(TypeBuilder<SafeAreaBorders>& type) {
  type.Base<SafeAreaBase>()
      .OptionalField("fullScreen", &SafeAreaBorders::_fullScreen)
      .OptionalField("top", &SafeAreaBorders::_top)
      .OptionalField("bottom", &SafeAreaBorders::_bottom)
      .OptionalField("left", &SafeAreaBorders::_left)
      .OptionalField("right", &SafeAreaBorders::_right)
      .Field("autoApply", &SafeAreaBorders::_autoApply);
}

void SafeAreaBorders::OnStart() {
  if (_autoApply) Apply();
}

bool SafeAreaBorders::Fit() {
  if (!_fullScreen) return false;
  const Rect safe = ScreenUtils::ScaledSafeArea(_fullScreen->GetRect());
  // What lies past the safe area's far corner: with a height of 800 and a safe area from 30 to
  // 750, the top strip gets 50 and the bottom one 30.
  const Vector2 beyond = _fullScreen->Size() - safe.Max();
  if (_top) _top->SetHeight(beyond.y);
  if (_bottom) _bottom->SetHeight(safe.y);
  if (_left) _left->SetWidth(safe.x);
  if (_right) _right->SetWidth(beyond.x);
  return true;
}

void SafeAreaContent::Describe(TypeBuilder<SafeAreaContent>& type) {
  type.Base<SafeAreaBase>()
      .Field("manualApply", &SafeAreaContent::_manualApply)
      .Field("ignoreTop", &SafeAreaContent::_ignoreTop)
      .Field("ignoreBottom", &SafeAreaContent::_ignoreBottom);
}

void SafeAreaContent::OnStart() {
  if (!_manualApply) Apply();
}

bool SafeAreaContent::Fit() {
  if (_initialSize && _initialSides != ScreenSides()) {
    // The rectangle that it first fitted is another screen's: it is measured again once the layout has
    // stretched it over this one.
    _initialSize.reset();
    Rectangle().StretchOverParent();
    return false;
  }
  if (!_initialSize) {
    // A square is taken for a layout that has not been done yet, but only twice.
    constexpr int MaxRejections = 2;
    const Vector2Int whole = Rectangle().Size();
    if (whole.x == whole.y && _ratioCheckCount++ < MaxRejections) return false;
    _initialSize = Rectangle().Size();
    _initialSides = ScreenSides();
  }
  // The size may have been measured before a turn, so its sides are sorted and laid out for the
  // present orientation.
  const auto [shorter, longer] = std::minmax(_initialSize->x, _initialSize->y);
  const Rect full =
      Screen::Height() > Screen::Width() ? Rect{0, 0, shorter, longer} : Rect{0, 0, longer, shorter};
  const Rect safe = ScreenUtils::ScaledSafeArea(full);
  _bottomSize = safe.y;
  _topSize = full.height - safe.Max().y;
  const float inset = _ignoreBottom ? 0 : _bottomSize;
  // With a full height of 800, 30 at the bottom and 50 at the top, the height is 720 from 30 up;
  // ignoring the bottom makes it 750 from 0.
  Rectangle().PlaceFromEdge(Edge::Bottom, inset, full.height - inset - (_ignoreTop ? 0 : _topSize));
  return true;
}

void SafeAreaContent::OnRotate(MirelScreenOrientation orientation) {
  // Stores the new orientation while comparing the old one, so a repeated report does nothing.
  if (std::exchange(_currentOrientation, orientation) == orientation) return;
  Rectangle().StretchOverParent();
  StartRoutine(CallAfterFrames(1, [this] { Apply(); }));
}

}  // namespace plumbay
