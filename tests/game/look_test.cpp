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

}  // namespace
}  // namespace plumbay
