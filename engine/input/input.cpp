/*
 * Queues what the window, tests and scripts post, and works the queue off at the input phase of
 * each frame. The Post functions only append or count; BeginFrame takes events from the front and
 * Deliver updates the polled state, then tells the overlay and after it the scene. Both sides
 * share one State, in which WillBeHeld describes the end of the queue and Held the events
 * delivered so far.
 */
#include "engine/input/input.h"

#include <deque>
#include <optional>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/scene/frame_loop.h"

namespace plumbay::Input {
namespace {

// Typing keeps its place among the pointer's events, since a press may choose where it goes.
struct Queued {
  PointerInput Pointer;
  std::optional<KeyboardInput> Typed;

  // A typed entry carries a default pointer input, whose action is Move. Without the first test,
  // PostMove would take such an entry for an old move and drop the text.
  bool IsMove() const { return !Typed && Pointer.Action == PointerAction::Move; }
};

struct State {
  std::deque<Queued> Queue;
  std::optional<PointerButton> WillBeHeld;  // Once the queue is worked off.
  int PendingBackKeys = 0;
  PointerButton Held = PointerButton::Primary;

  Vector2 Position{0};
  bool IsHeld = false;
  bool WasPressed = false;
  bool WasReleased = false;
  bool WasBackKeyPressed = false;
  bool IsMultiTouchEnabled = true;

  Ref<IPointerOverlay> Overlay;
  Event<const PointerInput&> ScenePointer;
  Connection EachFrame = FrameLoop::On(Phase::Input).Connect([this] { BeginFrame(); });

  void BeginFrame() {
    WasBackKeyPressed = PendingBackKeys > 0;
    // One key is used up per frame, so two posted together are seen as pressed in two successive
    // frames.
    if (WasBackKeyPressed) --PendingBackKeys;
    // A press or a release is the last event of its frame, so the position that others poll is its own.
    WasPressed = WasReleased = false;
    // Press, move, release in the queue take two frames: the first stops after the press, the
    // second delivers the move and the release. Deliver overwrites both flags on each event it
    // handles, so a later one in the same frame would wipe out the press.
    for (bool isLast = false; !Queue.empty() && !isLast;) {
      // Copied, since the entry is popped before its handlers run, and these may post further
      // events.
      const Queued input = Queue.front();
      Queue.pop_front();
      if (input.Typed) {
        if (Overlay) RunLogged("typing", [&] { Overlay->HandleKeyboard(*input.Typed); });
        continue;
      }
      isLast = input.Pointer.Action == PointerAction::Press || input.Pointer.Action == PointerAction::Release;
      Deliver(input.Pointer);
    }
    if (Overlay) Overlay->UpdatePointer();
  }

  void Deliver(PointerInput input) {
    // Only moves are dropped for standing still; a press, release or scroll at the same place
    // still counts.
    if (input.Action == PointerAction::Move && input.Position == Position) return;
    Position = input.Position;
    if (input.Action == PointerAction::Press) Held = input.Button;
    // Moves and scrolls are posted without a button and take the held one here. A press sets Held
    // before this line and a release resets it after, so both keep their own button.
    input.Button = Held;
    if (input.Action == PointerAction::Release) Held = PointerButton::Primary;
    const bool isFinger = input.Button == PointerButton::Primary;
    WasPressed = isFinger && input.Action == PointerAction::Press;
    WasReleased = isFinger && input.Action == PointerAction::Release;
    IsHeld = (IsHeld || WasPressed) && !WasReleased;

    // Asked first, because handling the press may take away what blocked it.
    const bool isBlocked = (WasPressed || input.Action == PointerAction::Scroll) && IsPointerOverInterface();
    // While another button is held, a scroll bears that button too and is kept from the scene.
    // Moves still pass.
    const bool isOtherButton = !isFinger && input.Action != PointerAction::Move;
    if (Overlay) RunLogged("pointer input", [&] { Overlay->HandlePointer(input); });
    if (!isBlocked && !isOtherButton) RunLogged("pointer input", [&] { ScenePointer(input); });
  }
};

State& Current() { return Global<State>(); }

}  // namespace

void PostPress(Vector2 position, PointerButton button) {
  // Tested against the end of the queue, not Held, which lags behind: a press, release and second
  // press posted within one frame are all accepted.
  if (Current().WillBeHeld) return;
  Current().WillBeHeld = button;
  Current().Queue.push_back({{PointerAction::Press, position, Vector2(0), button}});
}

void PostMove(Vector2 position) {
  // A mouse reports many times a frame, and only its last place matters.
  std::deque<Queued>& queue = Current().Queue;
  if (!queue.empty() && queue.back().IsMove()) queue.pop_back();
  queue.push_back({{PointerAction::Move, position}});
}

void PostRelease(Vector2 position, PointerButton button) {
  // An empty WillBeHeld differs from every button, so a release with nothing held also ends here.
  if (Current().WillBeHeld != button) return;
  Current().WillBeHeld.reset();
  // The pointer arrives before it lets go, so listeners to a drag get its last position as a move.
  // Deliver drops this move if nothing changed.
  PostMove(position);
  Current().Queue.push_back({{PointerAction::Release, position, Vector2(0), button}});
}

void PostScroll(Vector2 position, Vector2 notches) {
  Current().Queue.push_back({{PointerAction::Scroll, position, notches}});
}

void PostBackKey() { ++Current().PendingBackKeys; }

void PostText(std::string text) {
  if (!text.empty()) Current().Queue.push_back({{}, KeyboardInput{std::move(text)}});
}

void PostEditKey(EditKey key) {
  if (key != EditKey::None) Current().Queue.push_back({{}, KeyboardInput{{}, key}});
}

// Back keys wait in their own counter, so an empty queue alone does not mean that all is done.
bool HasPendingEvents() { return !Current().Queue.empty() || Current().PendingBackKeys > 0; }

Vector2 PointerPosition() { return Current().Position; }
bool IsPointerHeld() { return Current().IsHeld; }
bool WasPointerPressed() { return Current().WasPressed; }
bool WasPointerReleased() { return Current().WasReleased; }
bool WasBackKeyPressed() { return Current().WasBackKeyPressed; }

bool IsPointerOverInterface() {
  // Asks about the last delivered position, not one still queued. Without an overlay nothing is
  // blocked.
  return Current().Overlay && Current().Overlay->BlocksPointer(Current().Position);
}

bool MultiTouchEnabled() { return Current().IsMultiTouchEnabled; }
void SetMultiTouchEnabled(bool enabled) { Current().IsMultiTouchEnabled = enabled; }

void SetOverlay(Ref<IPointerOverlay> overlay) { Current().Overlay = std::move(overlay); }

Event<const PointerInput&>& ScenePointer() { return Current().ScenePointer; }

}  // namespace plumbay::Input
