// Two small layout components of the module's windows: one that undoes the canvas's scale on an element's
// height, so that a band keeps its height in screen pixels, and one that keeps a rectangle a copy of another
// that lives elsewhere in the tree (a backing behind a laid-out element, for one).
#pragma once

#include "engine/ui/ui_component.h"
#include "modules/ui_elements/layout/resolution_depended.h"

namespace plumbay {

// The common elements' band under the name that the module's templates use: it divides its height by the
// scale of the canvas above it, once, at its start.
class DailyChallengeResolutionDependedObject : public UiElementsResolutionDependedObject {
 public:
  static void Describe(TypeBuilder<DailyChallengeResolutionDependedObject>& type) {
    type.Base<UiElementsResolutionDependedObject>();
  }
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
