/*
 * Posts events in bursts and runs frames to check how they are spread out, what polling sees, and
 * which of them reach the overlay and the scene. Two small overlays record what they hear, to be
 * compared with what a scene listener heard.
 */
#include "engine/input/input.h"

#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using InputTest = EngineTest;
using enum PointerAction;

TEST_F(InputTest, AQuickTapIsSpreadOverFramesSoThatPollingSeesIt) {
  Input::PostPress({1, 1});
  Input::PostRelease({2, 2});
  // The queue is now press, move to (2, 2), release, move to (9, 9). The press takes the first
  // frame, the next two events the second, and the last move the third.
  Input::PostMove({9, 9});
  // Posting alone changes nothing that can be polled.
  EXPECT_FALSE(Input::IsPointerHeld());

  RunFrames();
  EXPECT_TRUE(Input::WasPointerPressed() && Input::IsPointerHeld());
  EXPECT_EQ(Input::PointerPosition(), Vector2(1, 1));
  RunFrames();
  EXPECT_TRUE(Input::WasPointerReleased() && !Input::IsPointerHeld() && !Input::WasPointerPressed());
  EXPECT_EQ(Input::PointerPosition(), Vector2(2, 2));
  RunFrames();
  EXPECT_FALSE(Input::WasPointerReleased() || Input::HasPendingEvents());
}

TEST_F(InputTest, EachBackKeyLastsOneFrame) {
  Input::PostBackKey();
  Input::PostBackKey();
  for (const bool expected : {true, true, false}) {
    RunFrames();
    EXPECT_EQ(Input::WasBackKeyPressed(), expected);
  }
}

// A popup that a press closes.
struct Popup : IPointerOverlay, Tracked {
  // Blocks everywhere while open, so the position plays no part in the result.
  bool BlocksPointer(Vector2 /*position*/) override { return IsOpen; }
  void HandlePointer(const PointerInput& input) override {
    Heard.push_back(input.Action);
    // Closing inside the handler shows that blocking is decided beforehand: this very press must
    // still be kept from the scene.
    if (input.Action == Press) IsOpen = false;
  }

  bool IsOpen = true;
  std::vector<PointerAction> Heard;
};

TEST_F(InputTest, TheOverlayHearsEverythingAndKeepsItsPressesFromTheScene) {
  Popup popup;
  Input::SetOverlay(&popup);
  std::vector<PointerAction> scene;
  const Connection listener =
      Input::ScenePointer().Connect([&](const PointerInput& input) { scene.push_back(input.Action); });
  Input::PostRelease({1, 1});  // Nothing is held.
  Input::PostScroll({1, 1}, {0, 1});
  Input::PostPress({1, 1});
  Input::PostPress({1, 1});  // It is held already.
  // The release that follows posts its own move to (3, 3), which replaces this one, so a single
  // Move is heard.
  Input::PostMove({2, 2});
  Input::PostRelease({3, 3});
  Input::PostPress({3, 3});
  // Three frames do the work: scroll and press, then move and release, then the second press. The
  // others find the queue empty.
  RunFrames(5);
  EXPECT_THAT(popup.Heard, testing::ElementsAre(Scroll, Press, Move, Release, Press));
  // The scroll and the first press met an open popup. The release passes even though its press was
  // blocked, and the last press finds the popup closed.
  EXPECT_THAT(scene, testing::ElementsAre(Move, Release, Press));
}

// The finger is the primary button: the scene and the polled state never see the others, the overlay does.
TEST_F(InputTest, OtherButtonsReachOnlyTheOverlayWithTheirName) {
  struct Listener : IPointerOverlay, Tracked {
    bool BlocksPointer(Vector2 /*position*/) override { return false; }
    void HandlePointer(const PointerInput& input) override {
      // Moves are left out because a release brings one along, which would only clutter the
      // expected lists.
      if (input.Action != Move) Heard.emplace_back(input.Action, input.Button);
    }
    void HandleKeyboard(const KeyboardInput& input) override { Typed += input.Text; }
    std::vector<std::pair<PointerAction, PointerButton>> Heard;
    std::string Typed;
  } overlay;
  Input::SetOverlay(&overlay);
  std::vector<PointerAction> scene;
  const Connection listener = Input::ScenePointer().Connect([&](const PointerInput& input) {
    if (input.Action != Move) scene.push_back(input.Action);
  });
  using enum PointerButton;
  Input::PostPress({1, 1}, Secondary);
  Input::PostText("a");
  Input::PostPress({1, 1}, Primary);    // Another is held.
  Input::PostRelease({2, 2}, Primary);  // Not held.
  Input::PostRelease({2, 2}, Secondary);
  Input::PostPress({3, 3}, Primary);
  Input::PostRelease({3, 3}, Primary);
  EXPECT_TRUE(Input::HasPendingEvents());
  RunFrames();
  // The secondary press has been delivered in this frame, yet the polled state ignores it.
  EXPECT_FALSE(Input::WasPointerPressed() || Input::IsPointerHeld());
  EXPECT_EQ(overlay.Typed, "");  // Typing keeps its place after the press.
  RunFrames(5);
  EXPECT_EQ(overlay.Typed, "a");
  // Each release bears the button of its press, and the two primary events posted during the
  // secondary hold are absent.
  EXPECT_THAT(overlay.Heard, testing::ElementsAre(std::pair(Press, Secondary), std::pair(Release, Secondary),
                                                  std::pair(Press, Primary), std::pair(Release, Primary)));
  EXPECT_THAT(scene, testing::ElementsAre(Press, Release));
}

}  // namespace
}  // namespace plumbay
