// The mode in which a daily level is played: its events go to the daily challenge instead of the game's save,
// and leaving it leads back to the calendar or the menu. The strategy reaches the module through the
// plug-in's facade, which exists by the time the mode can be chosen.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/routine_scope.h"
#include "game/app/modes/default_game_mode.h"

namespace plumbay {

class AbstractWidgetController;
class DailyChallengeAppStateSender;
class DailyChallengeGameResultScreen;
class DailyChallengeController;
class DailyChallengeLevelPreviewProvider;
class IDailyChallengeFacade;

class DailyChallengeGameModeStrategy : public BaseGameModeStrategy {
 public:
  explicit DailyChallengeGameModeStrategy(std::shared_ptr<IDailyChallengeFacade> facade);

  GameMode Mode() const override { return GameMode::DailyChallenge; }
  RateUsAnalytics::Placement GetPlacement() const override { return RateUsAnalytics::Placement::dc; }

  void OnLevelStarted(GameDataBase& gameData) override;
  void OnLevelCompleted(GameDataBase& gameData) override;
  void OnLevelFailed(GameDataBase& gameData) override;
  void OnGameScreenBackClick(GameDataBase& gameData) override;
  void OpenWinScreen(WindowsManager& windowsManager, const LevelResult& result) override;
  void OpenLoseScreen(WindowsManager& windowsManager, GameDataBase& gameData) override;
  // Also hands the menu back to the default mode, so the menu's next game is an ordinary one.
  void OpenMainScreen(WindowsManager& windowsManager) override;

 private:
  // What the result screens call with their star's corners.
  std::function<void(std::array<Vector2, 2>)> OpenCalendarWindow() const;
  static std::vector<Ref<AbstractWidgetController>> ResultScreenWidgets();
  // A widget's pop-up that waits for the result screen, in `scope`.
  static void ShowPendingPopUpsAfter(RoutineScope& scope, Ref<DailyChallengeGameResultScreen> screen);
  void OpenImageWinScreen(WindowsManager& windowsManager, DateTime date);
  DailyChallengeAppStateSender& Sender() const;
  DailyChallengeController& Controller() const;

  std::shared_ptr<IDailyChallengeFacade> _facade;
  // Holds the pictures of the image win screen.
  std::shared_ptr<DailyChallengeLevelPreviewProvider> _previews;
  bool _isBackFromGameScreen = false;
  // Shared with the image win screen's opening, which may come after the strategy has gone.
  std::shared_ptr<RoutineScope> _pendingPopUps = std::make_shared<RoutineScope>();
};

// Registered while the plug-in initialises, before its facade is made: each strategy takes the facade of
// its moment.
class DailyChallengeGameModeProvider : public GameModeProviderBase {
 public:
  explicit DailyChallengeGameModeProvider(std::function<std::shared_ptr<IDailyChallengeFacade>()> facade)
      : _facade(std::move(facade)) {}

  std::shared_ptr<IGameModeStrategy> ProvideMode() override;

 private:
  std::function<std::shared_ptr<IDailyChallengeFacade>()> _facade;
};

}  // namespace plumbay
