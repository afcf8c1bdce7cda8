/*
 * Turns the end of a path animation on the field into the level's next step: its end, another drop
 * by the same side, or a change of turn. PathAnimationFinished leads to OnPathFinished, which
 * waits until no side awaits a path, looks for a winner, and otherwise raises MoveFinished and
 * hands over to the subclass's OnMoveFinished. Timed steps are coroutines that share the single
 * slot behind Run, so that starting one stops the one before. The subclasses add their sides as
 * they are constructed, before StartGame can begin a turn.
 */
#include "game/board/players/player_mode_controllers.h"

#include <algorithm>

#include "game/data/settings/settings_wrapper.h"
#include "game/services/ads/plumbay_ads_manager.h"
#include "modules/core/frame/routine_manager.h"

namespace plumbay {
namespace {

constexpr double TurnPause = 0.1;
constexpr double PauseBeforeAKnownEnd = 0.3;

}  // namespace

PlayerModeController::PlayerModeController(Table table) : _table(std::move(table)) {
  _table.Field.PathAnimationFinished.Add(this, &PlayerModeController::OnPathFinished);
}

void PlayerModeController::AddSide(PlayerController& side) { _sides.push_back(&side); }

void PlayerModeController::StartGame() {
  const WinnerType winner = _table.Field.CheckIsGameFinished();
  // For a level that is over already, GameFinished comes 0.3 seconds later from a routine, not
  // from inside this call.
  winner == WinnerType::None ? Begin() : Run(FinishAfterAMoment(winner));
}

Routine PlayerModeController::FinishAfterAMoment(WinnerType winner) {
  co_await Seconds(PauseBeforeAKnownEnd);
  GameFinished(winner);
}

void PlayerModeController::FinishGame() {
  // The routine goes first, so that no pause or highlight still pending can start a turn on a side
  // that is being stopped.
  _routine.Stop();
  _table.Field.PathAnimationFinished.RemoveAll(this);
  _table.Field.Unsubscribe();
  for (PlayerController* side : _sides) side->Stop();
}

void PlayerModeController::PlayHideStacksAnimation() const {
  for (const PlayerController* side : _sides) side->Hand().PlayHideStacksAnimation();
}

void PlayerModeController::Run(Routine routine) {
  _routine.Stop();
  _routine = RoutineManager::StartCor(std::move(routine));
}

bool PlayerModeController::IsInterstitialDue() const {
  std::string reason;
  if (_table.Window->IsReadyToShowInterOnProgress(reason)) return true;
  // Only this one refusal leads to a note; for other reasons the answer is just false.
  if (reason == PlumbayAdsManager::InterIsNotReadyReason) _table.Window->ShowInterNotReady();
  return false;
}

Tween PlayerModeController::RestoreHand(PlayerController& side) const {
  const std::vector<TileStackData>& saved = side.Hand().TileStacksData();
  // This is also true of a list with no stacks at all, so a hand with nothing saved gives an empty
  // tween.
  if (std::ranges::all_of(saved, &TileStackData::IsEmpty)) return {};
  return side.Hand().GetDrawNewHandAnimation(saved);
}

void PlayerModeController::OnPathFinished() {
  // A later drop may yet clear the board, or score. Its own path brings us back here.
  if (std::ranges::any_of(_sides, &PlayerController::IsAwaitingPath)) return;
  const WinnerType winner = _table.Field.CheckIsGameFinished();
  if (winner != WinnerType::None) return GameFinished(winner);
  // Listeners hear of the move before the subclass deals or switches sides, so they still find the
  // turn with the side that has just dropped. The path that ends the level does not get this far.
  MoveFinished();
  OnMoveFinished();
}

SinglePlayerModeController::SinglePlayerModeController(Table table, std::unique_ptr<PlayerController> side)
    : PlayerModeController(std::move(table)), _side(std::move(side)) {
  AddSide(*_side);
  _side->MoveMade.Add(this, [this](int /*movesCount*/) { OnMoveMade(); });
  // Nothing waits for this tween, whereas the multiplayer Opening awaits the restored hands before
  // a turn starts.
  RestoreHand(*_side);
}

void SinglePlayerModeController::Begin() {
  ProcessPlayerHand();
  _side->StartTurn();
  _side->ContinueTurn();
}

void SinglePlayerModeController::ProcessPlayerHand() {
  if (_side->Hand().IsEmpty())
    _side->Hand().GetDrawNewHandAnimation(_table.Dealer.DrawHand(PlayerType::Player));
}

void SinglePlayerModeController::OnMoveMade() {
  // Going back to zero after each move is what lets one side's turn go on without end.
  _side->SetMovesCount(0);
  if (!_side->Hand().IsEmpty()) return;
  // The decision falls when the hand runs out, but the advert has to wait for the path to finish.
  // Until then the hand stays empty, and the new one is dealt when the advert is over.
  _isInterPending = IsInterstitialDue();
  if (!_isInterPending) ProcessPlayerHand();
}

void SinglePlayerModeController::OnMoveFinished() {
  // The flag is cleared as it is read, so one emptied hand brings at most one advert.
  if (!std::exchange(_isInterPending, false)) return _side->ContinueTurn();
  _table.Window->ShowInterOnProgress(Guarded(this, [this] {
    ProcessPlayerHand();
    _side->ContinueTurn();
  }));
}

// The game data must be a GameDataMultiplayer: the cast gives null for anything else, and the body
// dereferences it at once. It is read from _table because the base class has already taken the
// contents of the parameter.
MultiPlayerModeController::MultiPlayerModeController(Table table, std::unique_ptr<PlayerController> human,
                                                     std::unique_ptr<BotPlayerController> bot,
                                                     std::shared_ptr<const SettingsWrapper> settings)
    : PlayerModeController(std::move(table)),
      _human(std::move(human)),
      _bot(std::move(bot)),
      _gameData(std::dynamic_pointer_cast<GameDataMultiplayer>(_table.GameData)),
      _settings(std::move(settings)) {
  for (PlayerController* side : {_human.get(), static_cast<PlayerController*>(_bot.get())}) {
    AddSide(*side);
    // In the frame of the drop, so that the save's count agrees with its hand.
    side->Dropped.Add(_gameData.get(), &GameDataMultiplayer::SetActivePlayerMovesCount);
  }
  Current().SetMovesCount(_gameData->ActivePlayerMovesCount);
  // A save may have been made after the last drop of a turn but before the sides changed. The turn
  // then passes on here, and the other side starts from zero.
  if (Current().IsOutOfMoves()) SwitchSides();
}

void MultiPlayerModeController::SwitchSides() {
  // The flag flips first, so Current() below is already the side whose turn begins.
  _gameData->SetIsBotTurn(!_gameData->IsBotTurn);
  Current().SetMovesCount(0);
}

void MultiPlayerModeController::OnMoveFinished() {
  // An empty hand ends a turn too, whatever a save says of its drops.
  if (!Current().IsOutOfMoves() && !Current().Hand().IsEmpty()) return Current().ContinueTurn();
  SwitchSides();
  if (!_gameData->IsBotTurn) return Run(PlayerTurn());
  // An advert can come only here, between the human's turn and the bot's. The bot then waits for
  // it to be over.
  if (!IsInterstitialDue()) return Run(BotTurn());
  _table.Window->ShowInterOnProgress(Guarded(this, [this] { Run(BotTurn()); }));
}

Tween MultiPlayerModeController::GetDrawPlayerHandsAnimation() {
  // The human's hand alone decides. When it is empty both sides are dealt new hands, whatever the
  // bot still holds.
  if (!_human->Hand().IsEmpty()) return {};
  const Sequence both = Tweens::NewSequence(this);
  both.Join(_human->Hand().GetDrawNewHandAnimation(_table.Dealer.DrawHand(PlayerType::Player)));
  return both.Join(_bot->Hand().GetDrawNewHandAnimation(_table.Dealer.DrawHand(PlayerType::Opponent)));
}

Routine MultiPlayerModeController::Opening() {
  const Sequence arrival = Tweens::NewSequence(this);
  arrival.Join(RestoreHand(*_human)).Join(RestoreHand(*_bot));
  if (_gameData->IsBotTurn) {
    _human->FinishTurn();
    co_await arrival;
    // Awaited in place and not passed to Run, which would stop the very routine that is executing
    // here.
    co_await BotTurn();
  } else {
    arrival.Join(_table.Window->GetHighlightPlayerAnimation(PlayerType::Player))
        .Join(GetDrawPlayerHandsAnimation());
    co_await arrival;
    _human->StartTurn();
  }
}

Routine MultiPlayerModeController::PlayerTurn() {
  co_await Seconds(TurnPause);
  const Tween dealing = GetDrawPlayerHandsAnimation();
  // Here the deal ends before the highlight begins, while Opening plays the two together.
  co_await dealing;
  const Tween highlight = _table.Window->GetHighlightPlayerAnimation(PlayerType::Player);
  co_await highlight;
  _human->StartTurn();
}

Routine MultiPlayerModeController::BotTurn() {
  _human->FinishTurn();
  // The level is chosen afresh for each bot turn. The difference is positive while Scores leads:
  // 50 against 30 gives 20.
  _bot->SetLevel(_settings->GetBotLevelByScoresDiff(_gameData->Scores - _gameData->BotScores));
  co_await Seconds(TurnPause);
  const Sequence highlight = Tweens::NewSequence(this);
  highlight.Join(_table.Window->GetHighlightPlayerAnimation(PlayerType::Opponent))
      .Join(_bot->Hand().GetScalePlaceholdersAnimation());
  co_await highlight;
  co_await Seconds(TurnPause);
  _bot->StartTurn();
  _bot->ContinueTurn();
}

}  // namespace plumbay
