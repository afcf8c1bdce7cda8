#include <fmt/format.h>

#include "engine/text/text_3d.h"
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

// Every stack shows its count, drawn over the taller stacks in front of it; where two counts meet on the
// screen, the nearer one is drawn over the other.
TEST_F(LookTest, EveryCountShowsOverTallerStacksInFrontHoweverTheBoardIsTurned) {
  Against = Opponent::None;
  // Short stacks stand behind rows of ten or eleven tiles, on a board as tall as the events' tallest.
  Resume(
      {". b1 c1 d1 e1 / b5f6 c5g6 d5h6 e5i6 f5j6 / k1 a1 b1 c1 d1 / d5e6 e5f6 f5g6 g5h6 h5i6 / "
       "j1 k1 a1 b1 c1 / g5d6 h5e6 i5f6 j5g6 k5h6",
       "a1 b1 c1"});
  Player.Wait(0.5);
  const char* folder = std::getenv("PLUMBAY_SHOTS");
  if (folder) Player.Shot(std::filesystem::path(folder) / "tall_stacks.png");

  const Ref<GameFieldView> field = Scene::FindComponent<GameFieldView>();
  const auto expectEveryCountShown = [&](const std::string& view) {
    int stacks = 0;
    for (const auto& stack : field->GetComponentsInChildren<TileStackView>()) {
      const Ref<Text3D> counter = stack->GetComponentInChildren<Text3D>();
      ++stacks;
      EXPECT_TRUE(counter->IsEnabled() && counter->Alpha() > 0 && !counter->GetText().empty())
          << "A count is missing, " << view;
      EXPECT_FALSE(counter->IsHiddenByMeshes()) << "It is drawn over the taller stacks in front";
    }
    EXPECT_EQ(stacks, 29);
  };
  expectEveryCountShown("as the board opens");
  for (const float angle : {90.0F, 45.0F}) {
    Player.Turn(angle);
    Player.Wait(0.5);
    expectEveryCountShown(fmt::format("the board turned by {}", angle));
  }
  if (folder) Player.Shot(std::filesystem::path(folder) / "tall_stacks_turned.png");
}

}  // namespace
}  // namespace plumbay
