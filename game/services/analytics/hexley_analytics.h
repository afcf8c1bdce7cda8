// The analytics events of play. Those about a level read the GameProfileManager and the SettingsWrapper that
// are bound in the project's context.
#pragma once

#include <string_view>

#include "game/rules/handled_exceptions.h"
#include "game/rules/players.h"
#include "game/services/analytics/screen_names.h"

namespace plumbay {

class GameDataBase;

namespace HexleyAnalytics {

// The launch forwards GameHandledExceptions::Reported here.
void SendGameHandledException(const GameHandledException& fault);

// Steps count from 1.
void SendTutorialStepEvent(int step);
void SendTutorialActionEvent(int step);
void SendTutorialFinishedEvent();

// Told of every window that opens; reports changes between the main screens.
void OnOpenWindow(std::string_view screenId);
void SendGScreenAction(GScreenName screen, GScreenAction action);
void SendSettingsShowEvent(GScreenName source);
void SendSettingsActionEvent(GScreenName source, GSettingsAction action);

// A start, or for a saved level a continuation.
void SendGameStartEvent(std::string_view source, const GameDataBase& gameData);
void SendGameQuitEvent(const GameDataBase& gameData);
// Followed by the milestones that the count of won levels stands on.
void SendGameFinishEvent(const GameDataBase& gameData, WinnerType winner);
// Describes the hand that has just ended, so it goes before that hand's counters are reset.
void SendDrawHandEvent(const GameDataBase& gameData, PlayerType playerType);
void SendRewardedEvent(const GameDataBase& gameData);

}  // namespace HexleyAnalytics
}  // namespace plumbay
