/*
 * Checks the board's rules and its view together as time passes: the path search and its fallback,
 * the credit for a cleared board, a turn against a tap, the opening of a lock, and the layout
 * after a window changes shape. The fixture's helpers turn cells into screen points for raw input,
 * read a stack's counter and hold back workers' answers. The waits between checks are part of the
 * tests, since each picks the moment of an animation or a time limit that the next check looks at.
 */
#include "engine/base/threads.h"
#include "engine/input/input.h"
#include "engine/text/text_3d.h"
#include "engine/ui/canvas/screen_space.h"
#include "game/board/hands/hand_views.h"
#include "game/board/view/camera_controller.h"
#include "game/board/view/cell_lockers.h"
#include "game/board/view/game_field_view.h"
#include "game/rules/handled_exceptions.h"
#include "game/screens/game/game_window_view.h"
#include "tests/whole_game_support/game_test.h"

namespace plumbay {
namespace {

using namespace testing;

class BoardTest : public GameTest {
 protected:
  static GameFieldView& Field() { return *Scene::FindComponent<GameFieldView>(); }

  static Vector2 OnScreen(Vector2SByte cell) {
    return Scene::FindComponent<CameraController>()->MainCamera().WorldToScreenPoint(
        Field().FieldToWorldCoordinates(cell));
  }

  static float CounterAlpha(Vector2SByte cell) {
    return Field().CellAt(cell)->TileStack->Owner().GetComponentInChildren<Text3D>()->Alpha();
  }

  // Keeps workers' answers from the main thread for a while: the queue gets no further than an action that
  // throws.
  static void HoldAnswersBack() {
    // Each frame stops at the next throwing action, so 120 of them hold the queue for 120 frames.
    constexpr int Frames = 120;
    for (int frame = 0; frame < Frames; ++frame) MainThread::Post([] { throw std::runtime_error("held"); });
  }
};

TEST_F(BoardTest, ASearchPastItsLimitGivesWayToTheGreedyPathAndItsAnswerIsDropped) {
  Resume({"a9 . . / . . .", "a1 e1 f1"});
  Player.WaitForTurn();
  const int before = Level()->Scores;
  Tracked listener;
  std::vector<std::string> reports;
  GameHandledExceptions::Reported().Add(
      &listener, [&](const GameHandledException& fault) { reports.push_back(*fault.Message); });
  // Tied to the hand's change, so that the throwing actions are queued as the drop is made and
  // stand ahead of the search's answer.
  Level()->PlayerHand->PlayerHandChanged.Add(&listener, &HoldAnswersBack);

  Player.Drop(0, 0, 1);
  Player.Wait(0.4);
  // The search's limit must run out between this check, 0.4 s after the drop, and the next one at
  // 0.6 s.
  EXPECT_EQ(Level()->FieldState->AppliedMovesCount, 0);
  Player.Wait(0.2);
  EXPECT_EQ(Level()->FieldState->AppliedMovesCount, 1);
  Player.Wait(4);
  // The a9 and the a1 make ten, scored once: the late answer must not add to it after the greedy
  // path was used.
  EXPECT_EQ(Level()->Scores, before + 10);
  EXPECT_THAT(reports, ElementsAre("path calculation took too much ms, use simplified search"));
  EXPECT_THAT(TakeExceptions(), Each(HasSubstr("held")));
}

TEST_F(BoardTest, TheBotIsNotCreditedWithTheBoardThatThePlayerCleared) {
  // Each stack of ten clears by itself. The three score 30, short of the 50 to win, so the level
  // goes on to the bot's turn, whose single pieces clear nothing.
  Resume({". . . . / . . . .", "a10 e10 f10", /*PointsToWin=*/50, "b1 c1 d1"});
  for (const int slot : {0, 1, 2}) Player.Drop(slot, 0, slot);
  Player.WaitFor("the bot's last drop",
                 [] { return Duel()->IsBotTurn && Duel()->ActivePlayerMovesCount >= 2; });
  EXPECT_GT(Level()->ClearFieldCountTotal, 0);
  EXPECT_EQ(Duel()->ClearFieldCountPerHandBot, 0);
}

TEST_F(BoardTest, ATurnThatEndsWhereItBeganIsATapAndSnapsBack) {
  Against = Opponent::None;
  // A cell's first number is its row in this text: a2 stands at {0, 0} and R at {3, 0}.
  Resume({"a2 . . . / . . . . / . . . . / R . . .", "a1 e1 f1"});
  Native().SetAdverts(AdvertOutcome::Watched);
  Player.WaitForTurn();
  const auto turned = [] {
    return std::abs(DeltaAngle(GameDataBase::InitialRotationAngle, Field().Owner().EulerAngles().y));
  };
  // Taken before the board turns, because the cell's place on the screen moves with it while the
  // pointer must return to where it pressed.
  const Vector2 start = OnScreen({3, 0});

  Input::PostPress(start);
  Player.Wait(0.1);
  Input::PostMove(start + Vector2(15));
  Player.Wait(0.3);
  Input::PostMove(start);
  Player.Wait(0.1);
  // Shows that the drag did turn the board and hide the counter; otherwise the checks after the
  // release would pass without any snap back.
  ASSERT_GT(turned(), 0.1f);
  ASSERT_EQ(CounterAlpha({0, 0}), 0);

  Input::PostRelease(start);
  Player.Wait(0.35);
  EXPECT_NEAR(turned(), 0, 0.01f);
  EXPECT_EQ(CounterAlpha({0, 0}), 1);
  // The pointer is over the rewarded cell, so its opening proves that the release was taken as a
  // tap.
  Player.WaitFor("the tapped cell to open",
                 [] { return Level()->FieldState->At({3, 0}).State() == FieldCellState::Unlocked; });
}

// No rule of the game opens a score lock, but whatever does sees it shake, open and go.
TEST_F(BoardTest, AnOpenedPadlockShakesLiftsItsShackleAndLeavesTheCellFree) {
  Against = Opponent::None;
  Resume({"L500 . . / . . . / . . .", "a1 e1 f1"});
  Player.WaitForTurn();
  const Ref<CellLockerScores> lock = Field().GetComponentInChildren<CellLockerScores>();
  ASSERT_TRUE(lock);
  SceneObject& padlock = *lock->Owner().Find("Padlock");
  // Measured the short way round, so that an angle of 359.7 counts as a tilt of 0.3.
  const auto tilt = [&] { return std::abs(DeltaAngle(padlock.LocalEulerAngles().z, 0)); };

  Level()->FieldState->UnlockCell({0, 0});
  // The three looks come 0.15, 0.82 and 1.42 s after the unlocking: in the shake, with the shackle
  // lifted, and with the padlock gone.
  Player.Wait(0.15);
  EXPECT_GT(tilt(), 10);
  Player.Wait(0.67);
  EXPECT_LT(tilt(), 0.5f) << "The shake ends where it began";
  EXPECT_NEAR(padlock.Find("Shackle")->LocalPosition().y, 0.06f, 0.002f);
  Player.Wait(0.6);
  EXPECT_EQ(padlock.LocalScale(), Vector3(0));
  EXPECT_FALSE(lock->Owner().IsActiveInHierarchy());

  Player.Drop(0, 0, 0);
  EXPECT_FALSE(Level()->FieldState->At({0, 0}).StackData.IsEmpty());
}

// A window that takes a new shape during a level against the bot, on a phone and on a tablet that turns as it
// grows wider than high: the board, both hands and the header stand where the same level, opened at that
// shape, puts them.
TEST_F(BoardTest, ALevelFollowsTheWindowsNewShapeAsIfItWereOpenedAtIt) {
  struct Shape {
    ScreenMetrics Device;
    AspectRange Aspects;
    Vector2Int Window;
  };
  // Looks everything up afresh at each call, since the level is left and opened again between the
  // two. The order of the points is fixed, as they are compared by index: 0 and 1 are the board, 2
  // the player's hand, 3 the bot's, 4 and 5 the header.
  const auto places = [] {
    const Camera& camera = Scene::FindComponent<CameraController>()->MainCamera();
    const Bounds board = Field().GetFieldBounds();
    const SceneObject& header = *Scene::FindComponent<GameWindowView>()->Owner().FindDescendant("Header");
    const Rect top = ScreenSpace::BoundsOf(*header.GetComponent<RectTransform>());
    return std::vector<Vector3>{
        camera.WorldToScreenPoint(board.min),
        camera.WorldToScreenPoint(board.max),
        camera.WorldToScreenPoint(Scene::FindComponent<PlayerHandView>()->Owner().Position()),
        camera.WorldToScreenPoint(Scene::FindComponent<BotHandView>()->Owner().Position()),
        Vector3(top.Min(), 0),
        Vector3(top.Max(), 0)};
  };
  for (const Shape& shape : {Shape{ScreenMetrics::Phone(), {1.6f, 2.34f}, {500, 800}},
                             Shape{ScreenMetrics::Tablet(), {4.0f / 3, 16.0f / 9}, {1000, 700}}}) {
    SCOPED_TRACE(shape.Window.x);
    Device = shape.Device;
    Aspects = shape.Aspects;
    CanRotate = true;
    Resume({"a9 . . / . . . / . . .", "a1 e1 f1"});
    Player.WaitForTurn();
    Player.ResizeWindow(shape.Window.x, shape.Window.y);
    Player.Wait(1);
    const std::vector<Vector3> followed = places();

    // Opens the same level again with the window already at its new shape, which gives the places
    // to compare with.
    Player.Back();
    PressPlay();
    Player.WaitForTurn();
    const std::vector<Vector3> opened = places();
    for (size_t i = 0; i < opened.size(); ++i) {
      // Within one pixel; the depth that WorldToScreenPoint also gives is not compared.
      EXPECT_NEAR(followed[i].x, opened[i].x, 1) << i;
      EXPECT_NEAR(followed[i].y, opened[i].y, 1) << i;
    }
  }
}

}  // namespace
}  // namespace plumbay
