#include "engine/text/text_3d.h"
#include "game/board/view/camera_controller.h"
#include "game/board/view/game_field_view.h"
#include "tests/whole_game_support/game_test.h"

namespace plumbay {
namespace {

using LookTest = GameTest;

TEST_F(LookTest, EveryColourHasItsOwnTileAndLocksFaceTheViewerHoweverTheBoardIsTurned) {
  Against = Opponent::None;
  Resume({"a1 b2 c3 d4 / e5 f6 g7 h8 / i9 j1 k2 . / L500 . . R", "a1 b1 c1"});
  Player.Turn(90);
  Player.Wait(0.5);
  if (const char* folder = std::getenv("PLUMBAY_SHOTS"))
    Player.Shot(std::filesystem::path(folder) / "board.png");

  const Ref<GameFieldView> field = Scene::FindComponent<GameFieldView>();
  std::set<const Mesh*> meshes;
  for (const auto& tile : field->GetComponentsInChildren<TileView>())
    meshes.insert(tile->GetComponent<MeshRenderer>()->GetMesh().Get());
  EXPECT_EQ(std::ssize(meshes), TileTypesCount);
  const auto locks = field->GetComponentsInChildren<CellLockerBase>();
  EXPECT_EQ(locks.size(), 2u);
  for (const auto& lock : locks) EXPECT_NEAR(DeltaAngle(lock->Owner().EulerAngles().y, 0), 0, 0.01);
}

TEST_F(LookTest, ACountShowsOverTallerStacksInFrontUnlessANearerCountMeetsIt) {
  Against = Opponent::None;
  // Short stacks stand behind rows of ten or eleven tiles.
  Resume({"a1 b2 c1 d2 / e6f4 g5h6 i4j6 k6a5 / b1 c2 . d1 / e5f6 g6h4 i6j5 k4a6", "a1 b1 c1"});
  Player.Wait(0.5);
  if (const char* folder = std::getenv("PLUMBAY_SHOTS"))
    Player.Shot(std::filesystem::path(folder) / "tall_stacks.png");

  const Ref<GameFieldView> field = Scene::FindComponent<GameFieldView>();
  const auto counterOf = [&](Vector2SByte cell) {
    return field->CellAt(cell)->TileStack->GetComponentInChildren<Text3D>();
  };
  const auto isShown = [&](Vector2SByte cell) {
    return counterOf(cell)->IsEnabled() && counterOf(cell)->Alpha() > 0;
  };
  struct Case {
    Vector2SByte Cell;
    bool IsShown;
  };
  // Behind a stack eight taller its count was hidden by tiles; ten taller, it meets that stack's count.
  for (const auto [cell, isExpected] : {Case{{0, 3}, true}, Case{{0, 1}, true}, Case{{2, 1}, true},
                                        Case{{2, 3}, true}, Case{{0, 2}, false}, Case{{1, 1}, true}}) {
    EXPECT_EQ(isShown(cell), isExpected) << static_cast<int>(cell.x) << "," << static_cast<int>(cell.y);
  }

  EXPECT_FALSE(counterOf({0, 3})->IsHiddenByMeshes()) << "It is drawn over the taller stack in front";

  // Worked out anew whenever the view turns.
  const auto expectNoTwoCountsMeet = [&](const char* view) {
    const Camera& camera = Scene::FindComponent<CameraController>()->MainCamera();
    std::vector<Rect> shown;
    for (const auto& stack : field->GetComponentsInChildren<TileStackView>()) {
      if (stack->GetComponentInChildren<Text3D>()->IsEnabled())
        shown.push_back(stack->CounterOnScreen(camera.Projection()));
    }
    for (size_t i = 0; i < shown.size(); ++i) {
      for (size_t j = i + 1; j < shown.size(); ++j) {
        const bool apart = shown[i].Max().x <= shown[j].x || shown[j].Max().x <= shown[i].x ||
                           shown[i].Max().y <= shown[j].y || shown[j].Max().y <= shown[i].y;
        EXPECT_TRUE(apart) << "Two counts meet on the screen, " << view;
      }
    }
  };
  expectNoTwoCountsMeet("as the board opens");
  for (const float angle : {90.0f, 45.0f}) {
    Player.Turn(angle);
    Player.Wait(0.5);
    expectNoTwoCountsMeet("the board turned");
  }
}

}  // namespace
}  // namespace plumbay
