// The finger, the wheel and the back key. The window, tests and scripts all post the same events, which take
// effect at the start of the next frame. Positions are virtual pixels from the screen's bottom left corner.
#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace plumbay {

enum class PointerAction {
  Press,
  Move,  // Also while nothing is pressed.
  Release,
  Scroll,
};

// The finger is the primary button. The others reach only the interface, for the drags that ask which it is.
enum class PointerButton { Primary, Secondary, Middle };

struct PointerInput {
  PointerAction Action = PointerAction::Move;
  Vector2 Position{0};
  Vector2 Scroll{0};                              // Notches of the wheel; y is positive away from the user.
  PointerButton Button = PointerButton::Primary;  // The one held, or pressed or released now.
};

// The keys that edit a line of text.
enum class EditKey { None, Backspace, Enter };

// Typed text in UTF-8, or one editing key.
struct KeyboardInput {
  std::string Text;
  EditKey Key = EditKey::None;
};

// What lies over the scene and takes the pointer before it: the canvases.
class IPointerOverlay {
 public:
  virtual ~IPointerOverlay() = default;

  // Whether something at that point keeps a press from the colliders behind it.
  virtual bool BlocksPointer(Vector2 position) = 0;
  // Every event, wherever it is, before the frame's updates.
  virtual void HandlePointer(const PointerInput& input) = 0;
  // Once a frame, after the events.
  virtual void UpdatePointer() {}
  // Typing, after the pointer's events of the frame.
  virtual void HandleKeyboard(const KeyboardInput& /*input*/) {}
};

namespace Input {

// A press and its release never fall into one frame, so that whoever polls sees both.
// A press while another button is held is ignored, and so is the release of a button that is not held.
void PostPress(Vector2 position, PointerButton button = PointerButton::Primary);
void PostMove(Vector2 position);
void PostRelease(Vector2 position, PointerButton button = PointerButton::Primary);
void PostScroll(Vector2 position, Vector2 notches);
void PostBackKey();
void PostText(std::string text);
void PostEditKey(EditKey key);
bool HasPendingEvents();

// The state during this frame. Presses and releases are those of the primary button.
Vector2 PointerPosition();
bool IsPointerHeld();
bool WasPointerPressed();
bool WasPointerReleased();
bool WasBackKeyPressed();
bool IsPointerOverInterface();

// A mouse is a single finger, so the switch is only kept.
bool MultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

// The overlay must also be Tracked; it is dropped when it dies.
void SetOverlay(Ref<IPointerOverlay> overlay);

// For the scene behind the overlay: every event but the presses and scrolls that it blocks.
Event<const PointerInput&>& ScenePointer();

}  // namespace Input

}  // namespace plumbay
