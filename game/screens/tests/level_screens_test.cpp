/*
 * Puts up the stage on which the level tests play: an offscreen window, a list of empty scenes,
 * and the shipped game windows with fakes bound behind them. The constructor opens a phone window,
 * which the tablet helper may replace before a level is opened. Opening a level binds the services
 * first and loads the windows after that; the two ending helpers then take the game screen on to
 * its win screen. Lookups and taps go by what is visible on the screen, so a test meets the
 * windows much as a player does.
 */
#include "game/screens/tests/level_screens_test.h"

#include <fstream>

#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "game/screens/register_types.h"
#include "game/screens/win/win_screen_buttons.h"
#include "game/services/scenes/scene_helper.h"
#include "game/services/sound/sound_manager.h"
#include "tests/render_support/render_test.h"

namespace plumbay {
namespace {

Ref<Camera> MakeCamera() {
  const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->SetBackgroundColor({0.93f, 0.96f, 0.99f, 1});
  return camera;
}

}  // namespace

// Opens the real win screen, so that a tap on its buttons comes back to this fake and is noted in
// Calls.
void FakeMode::OpenWinScreen(WindowsManager& windows, const LevelResult& result) {
  windows.Open<WinScreenController>(WinScreenSettings(GameMode::Default, result));
}

WinScreenConfig FakeMode::GetWinScreenConfig(WinnerType winner) const {
  return {ButtonsConfigProviderWinScreen(winner).GetButtonsConfig()};
}

LevelScreensTest::LevelScreensTest() {
  RegisterGameScreensTypes();
  _window.emplace(WindowOptions{.Device = ScreenMetrics::Phone(), .IsOffscreen = true});

  const std::filesystem::path content = Folder().Path() / "content";
  std::filesystem::create_directories(content / "scenes");
  std::ofstream(content / "scenes/Empty.json") << R"({"children": []})";
  Assets::AddFolder(content);
  // The same empty scene fills each place, because IsInMenu compares the index of the current
  // scene and not its name.
  Scenes::SetList({"Empty", "Empty", "Empty", "Empty"});
}

void LevelScreensTest::UseTablet(bool isLandscape) {
  _window.emplace(WindowOptions{.Device = ScreenMetrics::Tablet(),
                                .CanRotate = true,
                                .IsOffscreen = true,
                                .Size = isLandscape ? Vector2Int(1024, 768) : Vector2Int(768, 1024)});
}

void LevelScreensTest::TurnTablet() {
  // Both sizes are read before the resize, so 768 by 1024 becomes 1024 by 768.
  _window->Resize({Screen::Height(), Screen::Width()});
  RunFrames(2);
}

void LevelScreensTest::OpenLevel(const std::string& configJson, const std::string& language) {
  StartGameServices(configJson);
  // The second level of the sequence; at() throws if there are fewer than two. The id must be set
  // before the next statement, which looks the level's config up by it.
  Mode->Data->LevelId = Settings->LevelSequence()->Levels.at(1);
  Mode->Data->FieldState =
      std::make_shared<FieldState>(Settings->GetLevelConfigById(Mode->Data->LevelId)->FieldState);
  Localization.emplace(language);
  auto& context = Services().Context;
  context.Bind<ILocalizationController>(Localization->Controller);
  // One object stands behind both interfaces, so level events and start requests land in the same
  // Calls in the order they came.
  context.Bind<IGameModeController>(Mode);
  context.Bind<IAppStateSender>(Mode);
  context.Bind(std::make_shared<SoundManager>());
  context.Bind(Widgets);

  Windows = Instantiate(Assets::Load<WindowsManager>("screens/game_windows"));
  Windows->GetCanvas()->SetWorldCamera(MakeCamera());
  Windows->Initialize(Localization->Listener);
  Game = Windows->Open<GameWindowController>();
  Game->Initialize(Scores, [this] { Mode->Calls.emplace_back("board stopped"); }, &Board);
  ASSERT_TRUE(RunUntil([this] { return Game->IsSubscribed(); }, 1));
}

void LevelScreensTest::EndAlone(WinnerType winner) {
  Game->FinishGame(winner);
  const Vector2 middle = RectOf(*Windows).Size() / 2.0f;
  const Ref<IBoardPicture> picture =
      Game->CreateBoardPicture({middle.x, middle.y, 380, 300}, std::make_shared<RenderTexture>(8, 8));
  picture->ScaleToFitScreen();
  Windows->StartRoutine(picture->PlayFadeInAnimation());
  Game->ShowWinAnimationSingle(picture, winner);
}

void LevelScreensTest::EndAgainstBot(WinnerType winner) {
  Game->FinishGame(winner);
  Game->ShowWinScreenMulti(winner);
}

SceneObject& LevelScreensTest::Visible(std::string_view path) {
  // For "You/Score", "You" must be visible and "Score" is then looked up beneath it. That second
  // step does not ask for visibility, so a test can reach a badge that is switched off. Without a
  // slash the position is npos and substr takes the whole path.
  const size_t slash = path.find('/');
  const auto first = ScreenSpace::FindVisible(path.substr(0, slash));
  if (!first) throw std::runtime_error("Not visible: " + std::string(path));
  return slash == std::string_view::npos ? *first->Object : *first->Object->Find(path.substr(slash + 1));
}

std::string LevelScreensTest::TextOf(std::string_view path) {
  return Visible(path).GetComponentInChildren<Text>()->GetText();
}

void LevelScreensTest::Tap(std::string_view name) {
  // Presses a point on the screen and not the object itself, so whatever takes input at that point
  // gets the press.
  RenderTest::Tap(ScreenSpace::BoundsOf(RectOf(Visible(name))).Center());
}

void LevelScreensTest::PressBackKey() { RenderTest::PressBackKey(); }

bool LevelScreensTest::IsInMenu() { return Scenes::CurrentIndex() == static_cast<int>(ProjectScenes::Menu); }

void LevelScreensTest::Screenshot(const std::string& name) {
  if (const char* folder = std::getenv("PLUMBAY_SHOTS")) {
    SavePng(_window->Capture(), std::filesystem::path(folder) / (name + ".png"));
  }
}

}  // namespace plumbay
