#include "game/data/level/game_data.h"

#include "engine/base/global.h"

namespace plumbay {
namespace {

struct HandEvents {
  Event<const GameDataBase&, PlayerType> Drawn;
};

}  // namespace

Event<const GameDataBase&, PlayerType>& GameDataBase::HandDrawn() { return Global<HandEvents>().Drawn; }

void GameDataBase::IncreaseStacksPutOntoFieldCount() { ++StacksPutCount; }

void GameDataBase::IncreaseClearFieldCount() {
  ++ClearFieldCountTotal;
  ++ClearFieldCountPerHandPlayer;
}

void GameDataBase::IncreaseMatchesCount() {
  ++MatchesCountTotal;
  ++MatchesCountPerHandPlayer;
}

void GameDataBase::SetScore(int score, bool isBot) {
  if (isBot) return;
  Scores = score;
  IsDirty = true;
}

void GameDataBase::SetFieldRotationAngle(int angle) {
  if (angle == RotationAngle) return;
  RotationAngle = angle;
  ++RotationsCountTotal;
  ++RotationsCountPerHand;
  IsDirty = true;
}

void GameDataBase::SetFieldState(std::shared_ptr<plumbay::FieldState> fieldState) {
  FieldState = std::move(fieldState);
  SubscribeFieldState();
}

void GameDataBase::SubscribeFieldState() {
  if (!FieldState) return;
  FieldState->FieldStateChanged.RemoveAll(this);
  FieldState->FieldStateChanged.Add(this, [this] { IsDirty = true; });
}

void GameDataBase::SubscribePlayerHand() {
  ListenTo(*PlayerHand, [this] { OnNewHandIsDrawn(); });
}

void GameDataBase::Unsubscribe() {
  if (FieldState) FieldState->FieldStateChanged.Clear();
  StopListeningTo(*PlayerHand);
}

void GameDataBase::OnNewHandIsDrawn() {
  HandDrawn()(*this, PlayerType::Player);
  MatchesCountPerHandPlayer = RotationsCountPerHand = ClearFieldCountPerHandPlayer = 0;
  ++HandsDrawnCount;
}

void GameDataBase::ListenTo(plumbay::PlayerHand& hand, Action onNewHand) {
  hand.PlayerHandChanged.RemoveAll(this);
  hand.PlayerHandChanged.Add(this, [this] { IsDirty = true; });
  hand.NewHandDrawn.RemoveAll(this);
  hand.NewHandDrawn.Add(this, std::move(onNewHand));
}

void GameDataBase::StopListeningTo(plumbay::PlayerHand& hand) {
  hand.PlayerHandChanged.Clear();
  hand.NewHandDrawn.RemoveAll(this);
}

void GameDataMultiplayer::IncreaseStacksPutOntoFieldCount() {
  if (!IsBotTurn) GameDataBase::IncreaseStacksPutOntoFieldCount();
}

void GameDataMultiplayer::IncreaseClearFieldCount() {
  if (IsBotTurn) {
    ++ClearFieldCountPerHandBot;
  } else {
    GameDataBase::IncreaseClearFieldCount();
  }
}

void GameDataMultiplayer::IncreaseMatchesCount() {
  if (IsBotTurn) {
    ++MatchesCountPerHandBot;
  } else {
    GameDataBase::IncreaseMatchesCount();
  }
}

void GameDataMultiplayer::SetScore(int score, bool isBot) {
  (isBot ? BotScores : Scores) = score;
  IsDirty = true;
}

void GameDataMultiplayer::SubscribePlayerHand() {
  GameDataBase::SubscribePlayerHand();
  ListenTo(*BotHand, [this] { OnNewBotHandIsDrawn(); });
}

void GameDataMultiplayer::Unsubscribe() {
  GameDataBase::Unsubscribe();
  StopListeningTo(*BotHand);
}

void GameDataMultiplayer::SetIsBotTurn(bool isBot) {
  IsBotTurn = isBot;
  SetActivePlayerMovesCount(0);
}

void GameDataMultiplayer::SetActivePlayerMovesCount(int movesCount) {
  ActivePlayerMovesCount = movesCount;
  IsDirty = true;
}

void GameDataMultiplayer::OnNewBotHandIsDrawn() {
  HandDrawn()(*this, PlayerType::Opponent);
  ClearFieldCountPerHandBot = MatchesCountPerHandBot = 0;
  LevelTime1SPerHand = 0;
  ++HandsDrawnCountBot;
}

}  // namespace plumbay
