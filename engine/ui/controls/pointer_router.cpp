/*
 * Turns each pointer input into handler calls: it finds the graphic under the pointer, updates the
 * hover, then acts on the press, move, release or scroll. Targets are found by climbing to the
 * nearest object that listens. The pressed and dragged objects are chosen at the press and keep
 * hearing it wherever the pointer goes, though a drag may drop the pressed one early. The selected
 * object outlives the release, until a later primary press replaces it.
 */
#include "engine/ui/controls/pointer_router.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas/screen_space.h"

namespace plumbay {
namespace {

// How far a press may wander, in points, before it is a drag.
constexpr float DragThreshold = 6;

template <class Handler>
bool IsListening(const Ref<Handler>& handler) {
  return handler && handler.template As<Component>()->IsActiveAndEnabled();
}

template <class Handler>
Ref<SceneObject> NearestListener(Ref<SceneObject> object) {
  // An object whose listeners are all disabled is passed over like one without any; climbing past
  // the root gives null.
  while (object && std::ranges::none_of(object->GetComponents<Handler>(), IsListening<Handler>)) {
    object = object->Parent();
  }
  return object;
}

// A null object is ignored, so callers need not check. Each handler is tested just before its
// call, because an earlier one may have disabled it.
template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(const PointerEvent&), PointerEvent event) {
  if (!object) return;
  for (const Ref<Handler>& handler : object->GetComponents<Handler>()) {
    if (IsListening(handler)) RunLogged("a pointer handler", [&] { (handler.Get()->*method)(event); });
  }
}

}  // namespace

bool PointerRouter::BlocksPointer(Vector2 position) {
  return static_cast<bool>(ScreenSpace::GraphicAt(position));
}

void PointerRouter::HandlePointer(const PointerInput& input) {
  // The old position is read before it is overwritten: from (10, 5) to (14, 5) the delta is (4,
  // 0).
  _event = {input.Position, input.Position - _event.Position, _event.PressPosition, input.Scroll,
            input.Button};
  const Ref<Graphic> graphic = ScreenSpace::GraphicAt(input.Position);
  const Ref<SceneObject> hit = graphic ? &graphic->Owner() : nullptr;
  Hover(hit);
  switch (input.Action) {
    case PointerAction::Press:
      return Press(hit);
    case PointerAction::Move:
      return Move();
    case PointerAction::Release:
      return Release(hit);
    case PointerAction::Scroll:
      return Send(NearestListener<IScrollHandler>(hit), &IScrollHandler::OnScroll, _event);
  }
}

void PointerRouter::Hover(const Ref<SceneObject>& hit) {
  const Ref<SceneObject> hovered = NearestListener<IPointerHoverHandler>(hit);
  if (hovered == _hovered) return;
  Send(std::exchange(_hovered, hovered), &IPointerHoverHandler::OnPointerExit, _event);
  Send(hovered, &IPointerHoverHandler::OnPointerEnter, _event);
}

void PointerRouter::HandleKeyboard(const KeyboardInput& input) {
  if (!_selected) return;
  for (const Ref<ISelectHandler>& handler : _selected->GetComponents<ISelectHandler>()) {
    if (IsListening(handler)) RunLogged("a keyboard handler", [&] { handler->OnKeyboard(input); });
  }
}

void PointerRouter::Press(const Ref<SceneObject>& hit) {
  _event.PressPosition = _event.Position;
  _event.Delta = Vector2(0);
  const bool isPrimary = _event.Button == PointerButton::Primary;
  // Other buttons press nothing, yet may still drag.
  _pressed = isPrimary ? NearestListener<IPointerPressHandler>(hit) : nullptr;
  _dragged = NearestListener<IDragHandler>(hit);
  _isDragging = false;
  // The old selection hears OnDeselect before the new target hears OnPointerDown.
  if (isPrimary) Select(hit);
  Send(_pressed, &IPointerPressHandler::OnPointerDown, _event);
  Send(_dragged, &IDragHandler::OnPotentialDrag, _event);
}

void PointerRouter::Select(const Ref<SceneObject>& hit) {
  const Ref<SceneObject> selected = NearestListener<ISelectHandler>(hit);
  if (selected != _selected) {
    if (_selected) {
      // There is no listening test here, so a handler that was disabled while selected still hears
      // that it lost the selection.
      for (const Ref<ISelectHandler>& handler : _selected->GetComponents<ISelectHandler>())
        RunLogged("a select handler", [&] { handler->OnDeselect(); });
    }
    _selected = selected;
  }
  Send(selected, &ISelectHandler::OnSelect, _event);
}

void PointerRouter::Move() {
  if (!_dragged) return;
  if (!_isDragging) {
    // At a density of 2 the pointer must get 12 away from the press.
    if (glm::distance(_event.Position, _event.PressPosition) < DragThreshold * Screen::Density()) return;
    _isDragging = true;
    Send(_dragged, &IDragHandler::OnBeginDrag, _event);
    // A drag of another object ends the press now. With _pressed null, the release can no longer
    // become a click.
    if (_pressed != _dragged)
      Send(std::exchange(_pressed, nullptr), &IPointerPressHandler::OnPointerUp, _event);
  }
  Send(_dragged, &IDragHandler::OnDrag, _event);
}

void PointerRouter::Release(const Ref<SceneObject>& hit) {
  const Ref<SceneObject> pressed = std::exchange(_pressed, nullptr);
  const Ref<SceneObject> dragged = std::exchange(_dragged, nullptr);
  // Decided before OnPointerUp, whose handlers may change what listens. Two nulls compare equal,
  // but Send ignores them.
  const bool isClick = pressed == NearestListener<IPointerPressHandler>(hit);
  Send(pressed, &IPointerPressHandler::OnPointerUp, _event);
  if (isClick) Send(pressed, &IPointerPressHandler::OnPointerClick, _event);
  if (std::exchange(_isDragging, false)) Send(dragged, &IDragHandler::OnEndDrag, _event);
}

}  // namespace plumbay
