// The fixture for the game screen and the win screen: the shipped windows in front of a camera, with a board
// and a game mode that only take notes.
#pragma once

#include "engine/render/window.h"
#include "engine/ui/canvas/screen_space.h"
#include "game/data/level/game_data.h"
#include "game/screens/game/game_window_controller.h"
#include "game/screens/win/widgets/win_screen_widgets_provider.h"
#include "game/screens/win/win_screen_controller.h"
#include "game/services/modes/app_state_sender.h"
#include "modules/ui/windows/windows_manager.h"
#include "tests/game_support/game_services_test.h"
#include "tests/localization_support/test_localization.h"

namespace plumbay {

struct FakeScores : IScoresManager {
  int Scores() const override { return Player; }
  int ScoresBot() const override { return Bot; }
  int TargetScore() const override { return Target; }
  void ApplyScoresFromSave(int amount) override { Player += amount; }
  void ScoreTiles(int amount) override { ScoresUpdated(Player += amount); }
  void ScoreForBot(int amount) { BotScoresUpdated(Bot += amount); }

  int Player = 0, Bot = 0, Target = 2000;
};

struct FakeBoard : IBoardControls {
  void SetInterstitialLock(bool isLocked) override { IsLocked = isLocked; }
  void SetDraggingCameraEnabled(bool isEnabled) override { CanDrag = isEnabled; }

  bool IsLocked = false, CanDrag = false;
};

struct FakeMode : IGameModeController, IAppStateSender {
  bool RequestGameStart(std::shared_ptr<GameDataBase> /*gameData*/, std::string_view /*source*/) override {
    return false;
  }
  std::shared_ptr<GameDataBase> GameData() const override { return Data; }
  GameMode ActualGameMode() const override { return GameMode::Default; }
  std::string GetLevelTitle() const override { return {}; }
  void OnLevelStarted(GameDataBase& /*gameData*/) override { Calls.emplace_back("started"); }
  void OnLevelCompleted(GameDataBase& /*gameData*/) override { Calls.emplace_back("completed"); }
  void OnLevelFailed(GameDataBase& /*gameData*/) override { Calls.emplace_back("failed"); }
  void OnGameScreenBackClick(GameDataBase& /*gameData*/) override { Calls.emplace_back("left"); }
  void OpenWinScreen(WindowsManager& windows, const LevelResult& result) override;
  WinScreenConfig GetWinScreenConfig(WinnerType winner) const override;
  bool IsSaveExists() const override { return false; }
  void RequestLevelStart(bool isNewGame, GScreenName /*source*/) override {
    Calls.emplace_back(isNewGame ? "new" : "resumed");
  }

  std::shared_ptr<GameDataBase> Data = std::make_shared<GameDataMultiplayer>();
  std::vector<std::string> Calls;
};

class LevelScreensTest : public GameServicesTest {
 protected:
  static constexpr const char* AgainstBot = R"({"core_bot_enabled": 1})";

  LevelScreensTest();

  // Before the level is opened.
  void UseTablet(bool isLandscape);
  // As the user turns the tablet.
  void TurnTablet();
  // Runs until the game screen takes input.
  void OpenLevel(const std::string& configJson, const std::string& language = "en");
  // As the board ends a level, without the celebrations.
  void EndAlone(WinnerType winner);
  void EndAgainstBot(WinnerType winner);

  // Objects are found among those that can be seen; a path goes on from the first of its names.
  static bool IsVisible(std::string_view name) { return ScreenSpace::FindVisible(name).has_value(); }
  static SceneObject& Visible(std::string_view path);
  static std::string TextOf(std::string_view path);
  static void Tap(std::string_view name);
  static void PressBackKey();

  std::string TopScreen() const { return Windows->GetTop() ? Windows->GetTop()->ScreenId() : ""; }
  static bool IsInMenu();
  // Into the folder that PLUMBAY_SHOTS names, if it is set.
  void Screenshot(const std::string& name);

  std::shared_ptr<FakeScores> Scores = std::make_shared<FakeScores>();
  std::shared_ptr<FakeMode> Mode = std::make_shared<FakeMode>();
  std::shared_ptr<WinScreenWidgetsProvider> Widgets = std::make_shared<WinScreenWidgetsProvider>();
  FakeBoard Board;
  std::optional<TestLocalization> Localization;
  Ref<WindowsManager> Windows;
  Ref<GameWindowController> Game;

 private:
  std::optional<Window> _window;
};

}  // namespace plumbay
