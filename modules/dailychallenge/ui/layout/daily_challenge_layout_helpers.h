// Two small layout components of the module's windows: one that undoes the canvas's scale on an element's
// height, so that a band keeps its height in screen pixels, and one that keeps a rectangle a copy of another
// that lives elsewhere in the tree (a backing behind a laid-out element, for one).
#pragma once

#include "engine/ui/ui_component.h"

namespace plumbay {

// Divides its height by the scale of the canvas above it, once, at its start.
class DailyChallengeResolutionDependedObject : public UiComponent {
 public:
  static void Describe(TypeBuilder<DailyChallengeResolutionDependedObject>& type);

  void ScaleElementsVertical();

 private:
  void OnStart() override { ScaleElementsVertical(); }
};

// Copies pivot, anchors, position and size of "current" onto "target" at its start and, in the same layout
// pass, whenever its own rectangle changes size.
class DailyChallengeRectDuplication : public UiComponent {
 public:
  static void Describe(TypeBuilder<DailyChallengeRectDuplication>& type);

  void UpdateTargetRect();

 private:
  void OnCreated() override;
  void OnStart() override { UpdateTargetRect(); }

  Ref<RectTransform> _currentRect;
  Ref<RectTransform> _targetRect;
};

}  // namespace plumbay
