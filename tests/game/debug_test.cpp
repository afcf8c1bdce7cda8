/*
 * Runs the debug tools inside the whole game. The first test adds a scene object that binds a
 * DebugManager, lets the bot loop play two levels and compares the statistics file with the exact
 * text expected. The second writes small layouts and a catalogue to disk, loads them as assets and
 * opens both windows through WindowsManager.
 */
#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "game/debug/debug_bot_loop.h"
#include "game/debug/debug_manager.h"
#include "game/debug/test_windows.h"
#include "game/services/scenes/scene_helper.h"
#include "modules/core/context/project_context.h"
#include "modules/core/context/scene_context.h"
#include "modules/ui/windows/windows_manager.h"
#include "tests/whole_game_support/game_test.h"

namespace plumbay {
namespace {

// What a debug menu would bring.
class DebugContext : public SceneContext {
  void InitContainer() override {
    Bind(std::make_shared<DebugManager>(*ProjectContext::GetInstance<LocalStorage>()));
  }
};

class DebugTest : public GameTest {
 protected:
  Service<DebugManager> LaunchWithDebugTools() {
    LaunchToMenu();
    const Ref<SceneObject> host = SceneObject::Create("Debug");
    // The loop goes from the menu to a level and back, so the object has to outlive a change of
    // scene.
    host->KeepAcrossScenes();
    host->AddComponent<DebugContext>();
    return ProjectContext::GetInstance<DebugManager>();
  }
};

TEST_F(DebugTest, TheLoopStartsLevelAfterLevelAndNotesEach) {
  EXPECT_EQ(LaunchWithDebugTools()->Data().DebugEasyStacksCount, 1);
  ProjectContext::GetInstance<DebugManager>()->Set(&DebugData::DebugBotLevel, 3);
  DebugBotInfiniteLoop::StartLoop();
  // Nothing in this body starts a level: the second pass gets past its first wait only if a level
  // has opened again after the menu.
  for (int level = 0; level < 2; ++level) {
    Player.Await("game_screen");
    Player.WaitForTurn();
    // Any drop now ends it.
    Level()->SetScore(Target(), false);
    const Vector2SByte cell = Level()->FieldState->GetAllEmptyCells().front();
    Player.Drop(0, cell.x, cell.y);
    Player.WaitFor("the menu", [] { return SceneHelper::CurrentScene() == ProjectScenes::Menu; });
  }
  DebugBotInfiniteLoop::StopLoop();

  const std::string line = "\t3\t0\tFalse\t0\t0\t0\n";
  // The whole text is compared, so a missing, repeated or extra line fails as well as a wrong one.
  EXPECT_EQ(ReadTextFile(std::filesystem::path(ApplicationUtils::SaveDirectory()) / "BotStatistics.txt"),
            DebugBotStatistics::GetHeaders() + line + line);
  // The test never sets this mode itself, and reads it after a second launch has bound a new
  // manager.
  EXPECT_EQ(LaunchWithDebugTools()->Data().DebugPlayerMode, PlayerModeType::SingleBot);
}

TEST_F(DebugTest, BothTestWindowsOpenFromACatalogue) {
  LaunchToMenu();
  RegisterTypes<Test1WindowView, Test1ViewViewController>();
  for (const std::string type : {"Test1WindowView", "Test1ViewViewController"}) {
    const std::string json =
        R"({"components": {"Image": {}, "Button": {}, ")" + type + R"(": {"buttonOk": "#", "image": "#"}}})";
    // WriteFile's result converts to true on failure, hence the ASSERT_FALSE.
    ASSERT_FALSE(WriteFile(Folder() / "assets" / (type + ".json"), AsBytes(json)));
  }
  // The names listed here match the layout files written above, without their extension.
  ASSERT_FALSE(WriteFile(Folder() / "assets/catalogue.json", AsBytes(R"({"type": "UiSceneSettings",
      "phone": {"windows": ["Test1WindowView"], "viewControllers": ["Test1ViewViewController"]}})")));
  Assets::AddFolder(Folder() / "assets");
  const auto windows = ProjectContext::GetInstance<WindowsManager>();
  windows->AddUiSceneSettings(Assets::Load<UiSceneSettingsBase>("catalogue"));
  EXPECT_TRUE(windows->Open<Test1WindowController>(/*isPopup=*/true)->IsSubscribed());
  EXPECT_TRUE(windows->Open<Test1ViewViewController>(/*isPopup=*/true)->IsSubscribed());
}

}  // namespace
}  // namespace plumbay
