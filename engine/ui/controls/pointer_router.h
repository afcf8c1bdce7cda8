// Turns presses and moves into the calls of pointer_handlers.h. Only this library includes it.
#pragma once

#include "engine/input/input.h"
#include "engine/ui/controls/pointer_handlers.h"

namespace plumbay {

class PointerRouter : public IPointerOverlay, public virtual Tracked {
 public:
  bool BlocksPointer(Vector2 position) override;
  void HandlePointer(const PointerInput& input) override;
  void HandleKeyboard(const KeyboardInput& input) override;

 private:
  void Hover(const Ref<SceneObject>& hit);
  void Press(const Ref<SceneObject>& hit);
  void Select(const Ref<SceneObject>& hit);
  void Move();
  void Release(const Ref<SceneObject>& hit);

  PointerEvent _event;
  Ref<SceneObject> _hovered;
  Ref<SceneObject> _pressed;
  Ref<SceneObject> _dragged;  // From the press on, although the drag begins later.
  Ref<SceneObject> _selected;
  bool _isDragging = false;
};

}  // namespace plumbay
