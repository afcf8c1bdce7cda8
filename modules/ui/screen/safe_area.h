// Keeping a window's content clear of notches and system bars. Both kinds apply at start, and again whenever
// the screen's safe area or width changes. A screen that takes a new shape, as a window's does when it is
// resized, is fitted afresh, as a window opened at that shape would be.
#pragma once

#include <optional>

#include "engine/ui/ui_component.h"
#include "modules/ui/windows/window_contracts.h"

namespace plumbay {

class SafeAreaBase : public UiComponent {
 public:
  static void Describe(TypeBuilder<SafeAreaBase>& type);

  Event<> Applied;

  bool IsApplied() const { return _isApplied; }
  void Apply();
  virtual void OnRotate(MirelScreenOrientation /*orientation*/) {}

 private:
  // False if it cannot be done yet.
  virtual bool Fit() = 0;
  void OnAfterUpdate() override;

  Rect _lastArea;
  int _width = 0;
  Vector2Int _sides{0};  // The screen's shorter and longer side at the last apply.
  bool _isApplied = false;
};

// Sizes up to four pieces (top, bottom, left, right) to the unsafe bands of a rectangle (fullScreen).
class SafeAreaBorders : public SafeAreaBase {
 public:
  static void Describe(TypeBuilder<SafeAreaBorders>& type);

  void SetFullScreen(Ref<RectTransform> fullScreen) { _fullScreen = std::move(fullScreen); }
  const Ref<RectTransform>& Top() const { return _top; }
  const Ref<RectTransform>& Bottom() const { return _bottom; }
  const Ref<RectTransform>& Left() const { return _left; }
  const Ref<RectTransform>& Right() const { return _right; }

 private:
  void OnStart() override;
  bool Fit() override;

  Ref<RectTransform> _fullScreen, _top, _bottom, _left, _right;
  bool _autoApply = true;
};

// Fits its own rectangle, which starts out covering the screen. Fields: manualApply, ignoreTop, ignoreBottom.
class SafeAreaContent : public SafeAreaBase {
 public:
  static void Describe(TypeBuilder<SafeAreaContent>& type);

  // In canvas units.
  float BottomSafeAreaSize() const { return _bottomSize; }
  float TopSafeAreaSize() const { return _topSize; }
  void OnRotate(MirelScreenOrientation orientation) override;

 private:
  void OnStart() override;
  bool Fit() override;

  bool _manualApply = false;
  bool _ignoreTop = false;
  bool _ignoreBottom = false;
  std::optional<Vector2> _initialSize;
  Vector2Int _initialSides{0};  // The screen's shorter and longer side when it was taken.
  MirelScreenOrientation _currentOrientation = MirelScreenOrientation::Nothing;
  int _ratioCheckCount = 0;
  float _bottomSize = 0;
  float _topSize = 0;
};

}  // namespace plumbay
