#include "engine/input/input.h"

#include <deque>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/scene/frame_loop.h"

namespace plumbay::Input {
namespace {

struct State {
  std::deque<PointerInput> Queue;
  bool WillBeHeld = false;  // Once the queue is worked off.
  int PendingBackKeys = 0;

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
    if (WasBackKeyPressed) --PendingBackKeys;
    // A press or a release is the last event of its frame, so the position that others poll is its own.
    WasPressed = WasReleased = false;
    while (!Queue.empty() && !WasPressed && !WasReleased) {
      const PointerInput input = Queue.front();
      Queue.pop_front();
      Deliver(input);
    }
    if (Overlay) Overlay->UpdatePointer();
  }

  void Deliver(const PointerInput& input) {
    if (input.Action == PointerAction::Move && input.Position == Position) return;
    Position = input.Position;
    WasPressed = input.Action == PointerAction::Press;
    WasReleased = input.Action == PointerAction::Release;
    IsHeld = (IsHeld || WasPressed) && !WasReleased;

    // Asked first, because handling the press may take away what blocked it.
    const bool isBlocked = (WasPressed || input.Action == PointerAction::Scroll) && IsPointerOverInterface();
    if (Overlay) RunLogged("pointer input", [&] { Overlay->HandlePointer(input); });
    if (!isBlocked) RunLogged("pointer input", [&] { ScenePointer(input); });
  }
};

State& Current() { return Global<State>(); }

}  // namespace

void PostPress(Vector2 position) {
  if (!std::exchange(Current().WillBeHeld, true)) Current().Queue.push_back({PointerAction::Press, position});
}

void PostMove(Vector2 position) {
  // A mouse reports many times a frame, and only its last place matters.
  std::deque<PointerInput>& queue = Current().Queue;
  if (!queue.empty() && queue.back().Action == PointerAction::Move) queue.pop_back();
  queue.push_back({PointerAction::Move, position});
}

void PostRelease(Vector2 position) {
  if (!std::exchange(Current().WillBeHeld, false)) return;
  PostMove(position);
  Current().Queue.push_back({PointerAction::Release, position});
}

void PostScroll(Vector2 position, Vector2 notches) {
  Current().Queue.push_back({PointerAction::Scroll, position, notches});
}

void PostBackKey() { ++Current().PendingBackKeys; }

bool HasPendingEvents() { return !Current().Queue.empty() || Current().PendingBackKeys > 0; }

Vector2 PointerPosition() { return Current().Position; }
bool IsPointerHeld() { return Current().IsHeld; }
bool WasPointerPressed() { return Current().WasPressed; }
bool WasPointerReleased() { return Current().WasReleased; }
bool WasBackKeyPressed() { return Current().WasBackKeyPressed; }

bool IsPointerOverInterface() {
  return Current().Overlay && Current().Overlay->BlocksPointer(Current().Position);
}

bool MultiTouchEnabled() { return Current().IsMultiTouchEnabled; }
void SetMultiTouchEnabled(bool enabled) { Current().IsMultiTouchEnabled = enabled; }

void SetOverlay(Ref<IPointerOverlay> overlay) { Current().Overlay = std::move(overlay); }

Event<const PointerInput&>& ScenePointer() { return Current().ScenePointer; }

}  // namespace plumbay::Input
