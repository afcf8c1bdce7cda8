/*
 * Turns what happens in the game into analytics events: tutorial steps, screens, settings and the
 * course of a level. Events about a level are put together by LevelEvent, whose methods each add a
 * group of parameters and return the event for chaining; nothing goes out before Send. Level
 * settings and the number of wins are fetched from the project's context at the time of the event.
 * Between calls only the last main screen is remembered, so that the next one can report where the
 * player came from.
 */
#include "game/services/analytics/hexley_analytics.h"

#include <algorithm>
#include <array>

#include "engine/base/global.h"
#include "game/data/level/game_data.h"
#include "game/data/profiles/game_profile_manager.h"
#include "game/data/settings/settings_wrapper.h"
#include "game/rules/constants.h"
#include "modules/core/context/project_context.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"

namespace plumbay::HexleyAnalytics {
namespace {

constexpr std::array RecurringMilestones{5, 10, 30, 50, 75, 100};
constexpr std::array SingleMilestones{1, 2, 3, 5, 10, 20, 30, 50, 75, 100};

// Starts at none, which is also what the first screen event passes on as its predecessor.
struct ScreenHistory {
  GScreenName Previous = GScreenName::none;
};

int LevelsWon() { return ProjectContext::GetInstance<GameProfileManager>()->TotalFinishedLevels(); }

template <class Predicate>
int CountCells(const FieldState& board, Predicate counts) {
  int count = 0;
  for (const auto& row : board.FieldCells) count += static_cast<int>(std::ranges::count_if(row, counts));
  return count;
}

// An event about a level. Its parameters come in groups, which the events put in different orders.
class LevelEvent {
 public:
  // The level is held by reference and read again by the Add methods, so it must outlive the
  // event.
  LevelEvent(std::string_view name, const GameDataBase& level)
      : _event(TovanikAnalytics::Create(name)), _level(level) {}

  template <class Value>
  LevelEvent& Add(std::string_view key, const Value& value) {
    _event.AddParam(key, value);
    return *this;
  }

  // A level id without a config adds nothing here, and the event still goes out with its other
  // parameters. The counts describe the board as the level starts: with 15 free cells, 2 rewarded
  // ones and 2 locked in another way, field_size is 17 and rewarded_locked_cells is 2.
  LevelEvent& AddCommon() {
    const auto config = _settings->GetLevelConfigById(_level.LevelId);
    if (!config) return *this;
    const auto startingWith = [&](int lockAmount) {
      return CountCells(config->FieldState,
                        [=](const FieldCellData& cell) { return cell.LockAmount == lockAmount; });
    };
    const int rewarded = startingWith(FieldCellData::RewardedLockAmount);
    return Add("level_num", LevelNumber())
        .Add("target_score", config->GetTarget(_settings->PlayerMode()))
        .Add("field_id", config->LevelId)
        .Add("field_size", startingWith(FieldCellData::FreeLockAmount) + rewarded)
        .Add("rewarded_locked_cells", rewarded);
  }

  // With smart stacks off the parameter is left out altogether, not sent as 0.
  LevelEvent& AddSmart() {
    if (!_settings->IsSmartStacksEnabled()) return *this;
    const auto segment = _settings->GetSmartStackSegmentSettingsByLevelId(_level.LevelId);
    return Add("smart", static_cast<int>(segment.GetStageByScore(_level.Scores)));
  }

  // Counts the rewarded cells on the board as it stands now, whereas AddCommon counts those of the
  // starting board. If 3 were there at the start and 1 is left, the event carries both numbers. A
  // level without a field state reports 0.
  LevelEvent& AddBoard() {
    const auto isRewarded = [](const FieldCellData& cell) {
      return cell.State() == FieldCellState::Rewarded;
    };
    return Add("rewarded_locked_cells_final",
               _level.FieldState ? CountCells(*_level.FieldState, isRewarded) : 0)
        .Add("stage", _settings->GetSegmentSettingsByScores(_level.Scores, PlayerType::Player).Level)
        .AddCommon();
  }

  LevelEvent& AddStanding() {
    AddBoard().AddSmart();
    // The cast yields null for a level that is not multiplayer, and bot_score is then absent.
    const auto* duel = dynamic_cast<const GameDataMultiplayer*>(&_level);
    return duel ? Add("bot_score", duel->BotScores) : *this;
  }

  LevelEvent& AddCounts(int clears, int matches, int rotations) {
    return Add("clear_count", clears).Add("match_count", matches).Add("rotation_count", rotations);
  }

  LevelEvent& AddTotals() {
    return Add("score", _level.Scores)
        .Add("block_count", _level.StacksPutCount)
        .AddCounts(_level.ClearFieldCountTotal, _level.MatchesCountTotal, _level.RotationsCountTotal)
        .Add("time_1s", _level.LevelTime1STotal)
        .AddStanding();
  }

  void Send() const { _event.Send(); }

 private:
  // 0 until a level has been won; then from 1, round and round the sequence.
  int LevelNumber() const {
    // With 10 levels in the sequence, win 1 gives 1, win 10 gives 10 and win 11 gives 1 again.
    // Before any win, -1 % 10 is -1 in C++, so the result is 0. Without a sequence, or with an
    // empty one, the number of wins is used as it is, which also avoids a division by zero.
    const auto sequence = _settings->LevelSequence();
    const int length = sequence ? static_cast<int>(sequence->Levels.size()) : 0;
    return length == 0 ? LevelsWon() : (LevelsWon() - 1) % length + 1;
  }

  TovanikAnalytics _event;
  const GameDataBase& _level;
  Service<SettingsWrapper> _settings = ProjectContext::GetInstance<SettingsWrapper>();
};

// 50 wins send every5game, every10game, every50game and solved50. The test for more than 0 is
// needed because 0 is divisible by every milestone and would send all the recurring ones.
void SendMilestones(int levelsWon) {
  for (const int every : RecurringMilestones) {
    if (levelsWon > 0 && levelsWon % every == 0)
      TovanikAnalytics::Create(fmt::format("every{}game", every)).Send();
  }
  if (std::ranges::count(SingleMilestones, levelsWon) > 0)
    TovanikAnalytics::Create(fmt::format("solved{}", levelsWon)).Send();
}

}  // namespace

void SendGameHandledException(const GameHandledException& fault) {
  TovanikAnalytics::HandledException("game", fault.Source, NameOf(fault.Reason), std::nullopt, fault.Object,
                                     fault.Message);
}

void SendTutorialStepEvent(int step) {
  TovanikAnalytics::Create("g_tutorial_display").AddParam("screen", step).Send();
}

void SendTutorialActionEvent(int step) {
  TovanikAnalytics::Create("g_tutorial_action")
      .AddParam("screen", step)
      .AddParam("action", "continue")
      .Send();
}

void SendTutorialFinishedEvent() { TovanikAnalytics::Create("g_tutorial_finish").Send(); }

void OnOpenWindow(std::string_view screenId) {
  // The three main screens have their names as their ids.
  const GScreenName screen = ParseEnum<GScreenName>(screenId).value_or(GScreenName::none);
  // Other windows return before the history is touched, so a popup does not count as the screen
  // the player came from.
  if (screen == GScreenName::none) return;
  // The history is updated before the checks, so the game screen is remembered although it sends
  // nothing itself. If a main screen is opened, then the game screen, then the first one again,
  // the last event names the game screen as its placement. Opening the same screen twice in a row
  // sends one event.
  const GScreenName previous = std::exchange(Global<ScreenHistory>().Previous, screen);
  if (screen == previous || screen == GScreenName::game_screen) return;
  TovanikAnalytics::Create("g_screen")
      .AddParam("screen", screen)
      .AddParam("placement", PlacementOf(previous))
      .Send();
}

void SendGScreenAction(GScreenName screen, GScreenAction action) {
  TovanikAnalytics::Create("g_screen_action").AddParam("screen", screen).AddParam("action", action).Send();
}

void SendSettingsShowEvent(GScreenName source) {
  TovanikAnalytics::Create("g_settings_display").AddParam("placement", source).Send();
}

void SendSettingsActionEvent(GScreenName source, GSettingsAction action) {
  TovanikAnalytics::Create("g_settings_action")
      .AddParam("placement", source)
      .AddParam("action", action)
      .Send();
}

void SendGameStartEvent(std::string_view source, const GameDataBase& gameData) {
  // A level restored from a save counts as continued: it reports the smart stage it has reached,
  // and the source is not used.
  if (gameData.IsSave) {
    LevelEvent("g_game_continue", gameData).AddSmart().AddCommon().Send();
  } else {
    LevelEvent("g_game_start", gameData).Add("placement", source).AddCommon().Send();
  }
}

void SendGameQuitEvent(const GameDataBase& gameData) {
  LevelEvent("g_game_quit", gameData).AddTotals().Send();
}

void SendGameFinishEvent(const GameDataBase& gameData, WinnerType winner) {
  // Whatever is neither a win of the player nor of the opponent is reported as a tie.
  const char* result = winner == WinnerType::Player ? "win" : winner == WinnerType::Opponent ? "lose" : "tie";
  LevelEvent("g_game_finish", gameData).Add("result", result).AddTotals().Send();
  SendMilestones(LevelsWon());
}

void SendDrawHandEvent(const GameDataBase& gameData, PlayerType playerType) {
  // For the opponent the level must be a multiplayer one: a cast to a reference throws
  // std::bad_cast when the type does not match. For the player, bot stays null and selects the
  // player's counts below.
  const auto* bot =
      playerType == PlayerType::Opponent ? &dynamic_cast<const GameDataMultiplayer&>(gameData) : nullptr;
  const int handsDrawn = bot ? bot->HandsDrawnCountBot : gameData.HandsDrawnCount;
  // Before the first hand has been drawn there is nothing to report.
  if (handsDrawn == 0) return;

  LevelEvent event("g_finish_level", gameData);
  event.Add("whose_move", bot ? "bot" : "user")
      .Add("game_count", handsDrawn)
      .Add("score", gameData.Scores)
      .Add("block_count", Constants::Plumbay::TileStacksInHand)
      .Add("time_1s", gameData.LevelTime1SPerHand)
      .AddStanding();
  // The clears and matches are those of the one hand, unlike the totals in AddTotals. The bot's
  // rotations are sent as 0, so both sides carry the same parameters.
  if (bot) {
    event.AddCounts(bot->ClearFieldCountPerHandBot, bot->MatchesCountPerHandBot, 0);
  } else {
    event.AddCounts(gameData.ClearFieldCountPerHandPlayer, gameData.MatchesCountPerHandPlayer,
                    gameData.RotationsCountPerHand);
  }
  event.Send();
}

void SendRewardedEvent(const GameDataBase& gameData) { LevelEvent("g_hint_tap", gameData).AddBoard().Send(); }

}  // namespace plumbay::HexleyAnalytics
