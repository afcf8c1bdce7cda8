/*
 * Turns a percentage of the parent's height into an anchored position. Calculate runs at the
 * start, after a setter changes a value, and again when the safe area is applied or the
 * orientation changes. Each run first renews the subscriptions through Subscribe.
 */
#include "modules/ui_elements/layout/percent_of_parent_height.h"

#include "modules/ui/windows/windows_manager_interface.h"

namespace plumbay {

void PercentOfParentHeight::Describe(TypeBuilder<PercentOfParentHeight>& type) {
  type.Base<UiComponent>()
      .Field("percent", &PercentOfParentHeight::_percent)
      .OptionalField("safeArea", &PercentOfParentHeight::_safeArea)
      .Field("changeOnLandscape", &PercentOfParentHeight::_changeOnLandscape)
      .Field("percentOnLandscape", &PercentOfParentHeight::_percentOnLandscape);
}

void PercentOfParentHeight::Calculate() {
  // Comes first because it finds the windows manager that the orientation test below reads.
  Subscribe();
  const RectTransform* parent = Rectangle().Parent();
  if (!parent) return;
  const bool isLandscape = _changeOnLandscape && _windowsManager &&
                           !Overlap(_windowsManager->Orientation(), MirelScreenOrientation::Portrait);
  float y = (isLandscape ? _percentOnLandscape : _percent) * parent->Height() / 100;
  if (_safeArea && _safeArea->IsApplied() && _safeArea->Bottom()) y += _safeArea->Bottom()->Height();
  // For 25 percent of 800 and a band of 34, y is 234; an own anchor of 0.5 makes that -166.
  Rectangle().SetAnchoredY(y - parent->Height() * Rectangle().AnchorMin().y);
}

void PercentOfParentHeight::Subscribe() {
  // Dropping the old connection first leaves at most one however often Calculate runs, and none
  // once the borders are applied.
  _safeAreaApplied.Disconnect();
  if (_safeArea && !_safeArea->IsApplied()) {
    _safeAreaApplied = _safeArea->Applied.Connect(Guarded(this, &PercentOfParentHeight::Calculate));
  }

  if (!_changeOnLandscape) {
    _orientationChanges.Disconnect();
  } else if (!_orientationChanges) {
    _windowsManager = GetComponentInParent<IWindowsManager>();
    // With no connection made, the next Calculate looks again; until then the ordinary percentage
    // holds.
    if (!_windowsManager) return;
    _orientationChanges = _windowsManager->OrientationChanged.Connect(
        Guarded(this, [this](MirelScreenOrientation) { Calculate(); }));
  }
}

}  // namespace plumbay
