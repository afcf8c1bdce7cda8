// The level in progress. Changes to the board, hands, scores, rotation and turn mark the record dirty, which
// gets it saved at the end of the frame; the counters, which only the analytics read, travel with the next
// save. Records are shared, so the game screen can still read one after its save has been deleted.
#pragma once

#include <memory>
#include <string>

#include "game/rules/model/field_state.h"
#include "game/rules/model/player_hand.h"
#include "game/rules/players.h"

namespace plumbay {

class GameDataBase : public virtual Tracked {
 public:
  static constexpr int InitialRotationAngle = -45;

  std::string LevelId;
  std::shared_ptr<plumbay::FieldState> FieldState;  // Null until the level's board has been built.
  std::shared_ptr<plumbay::PlayerHand> PlayerHand = std::make_shared<plumbay::PlayerHand>();
  int Scores = 0;
  float LevelProgress = 0;                   // The score as a share of the target.
  int RotationAngle = InitialRotationAngle;  // Degrees about the vertical.
  int StacksPutCount = 0;
  float LevelTime1STotal = 0;  // Seconds.
  int ClearFieldCountTotal = 0;
  int MatchesCountTotal = 0;
  int RotationsCountTotal = 0;
  float LevelTime1SPerHand = 0;  // Only the bot's new hand resets it.
  int ClearFieldCountPerHandPlayer = 0;
  int MatchesCountPerHandPlayer = 0;
  int RotationsCountPerHand = 0;
  int HandsDrawnCount = 0;

  // Neither is stored.
  bool IsSave = true;  // It continues an earlier level.
  bool IsDirty = false;

  // Raised for every new hand of any record, before that side's counters are reset or counted up.
  static Event<const GameDataBase&, PlayerType>& HandDrawn();

  virtual void IncreaseStacksPutOntoFieldCount();
  virtual void IncreaseClearFieldCount();
  virtual void IncreaseMatchesCount();
  virtual void SetScore(int score, bool isBot);
  void SetFieldRotationAngle(int angle);

  // Subscribing twice is the same as once.
  void SetFieldState(std::shared_ptr<plumbay::FieldState> fieldState);
  void SubscribeFieldState();
  virtual void SubscribePlayerHand();
  // Also drops everyone else's handlers of the board's and the hands' changes.
  virtual void Unsubscribe();

  void OnNewHandIsDrawn();

 protected:
  void ListenTo(plumbay::PlayerHand& hand, Action onNewHand);
  void StopListeningTo(plumbay::PlayerHand& hand);
};

// A level against the bot. The inherited counters count the human's turns only.
class GameDataMultiplayer : public GameDataBase {
 public:
  std::shared_ptr<plumbay::PlayerHand> BotHand = std::make_shared<plumbay::PlayerHand>();
  int BotScores = 0;
  bool IsBotTurn = false;
  int ActivePlayerMovesCount = 0;  // Drops made in this turn.
  int ClearFieldCountPerHandBot = 0;
  int MatchesCountPerHandBot = 0;
  int HandsDrawnCountBot = 0;

  void IncreaseStacksPutOntoFieldCount() override;
  void IncreaseClearFieldCount() override;
  void IncreaseMatchesCount() override;
  void SetScore(int score, bool isBot) override;
  void SubscribePlayerHand() override;
  void Unsubscribe() override;

  // Starts that side's turn, with no drops made.
  void SetIsBotTurn(bool isBot);
  void SetActivePlayerMovesCount(int movesCount);

  void OnNewBotHandIsDrawn();
};

}  // namespace plumbay
