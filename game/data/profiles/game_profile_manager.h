// The player's progress across levels. It is read at first use, and every change writes the whole record.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "game/data/profiles/profile_records.h"

namespace plumbay {

class LocalStorage;
template <class T>
class LazyDataWrapper;

class GameProfileManager : public virtual Tracked {
 public:
  explicit GameProfileManager(const LocalStorage& localStorage);

  int TotalFinishedLevels() const { return Data().TotalFinishedLevels; }
  void SetTotalFinishedLevels(int value) { Store(&GameProfileData::TotalFinishedLevels, value); }
  int CommonFinishedLevels() const { return Data().CommonFinishedLevels; }
  void SetCommonFinishedLevels(int value) { Store(&GameProfileData::CommonFinishedLevels, value); }
  int TotalLevelAttempts() const { return Data().TotalLevelAttempts; }
  void SetTotalLevelAttempts(int value) { Store(&GameProfileData::TotalLevelAttempts, value); }
  int TotalStartedLevels() const { return Data().TotalStartedLevels; }
  void SetTotalStartedLevels(int value) { Store(&GameProfileData::TotalStartedLevels, value); }
  int LastPlayedAnimationIndex() const { return Data().LastPlayedAnimationIndex; }
  void SetLastPlayedAnimationIndex(int value) { Store(&GameProfileData::LastPlayedAnimationIndex, value); }
  int LastPlayedLevelIndex() const { return Data().LastPlayedLevelIndex; }
  void SetLastPlayedLevelIndex(int value) { Store(&GameProfileData::LastPlayedLevelIndex, value); }
  bool IsTutorialCompleted() const { return Data().IsTutorialCompleted; }
  void SetIsTutorialCompleted(bool value);
  int HintsCount() const { return Data().HintsCount; }
  void SetHintsCount(int value);

  // Only the last three scores are kept. The average of none is 0.
  void AddGameScore(int score);
  int GetAverageGameScore() const;

  // Whether there is a file, readable or not.
  bool IsExistsOnDisk() const;
  void DeleteGameProfile();
  void SaveData();
  // Without waiting; `ended` runs on a worker once the write has ended, whatever its outcome.
  void SaveData(Action ended);
  // Writes and waits; false if the write failed.
  bool SaveDataNow();
  // Until EndWriteHold, changes are made but not written, so that several changes made together cost one
  // write. EndWriteHold writes once what the hold kept back, and runs `ended` on a worker once that write has
  // ended, or at once when there was none.
  void HoldWrites();
  void EndWriteHold(Action ended);

  Event<int> HintsCountChanged;
  Event<> TutorialCompleted;  // Raised just before the flag is set.

 private:
  GameProfileData& Data() const;
  void Store(int GameProfileData::* field, int value);

  std::shared_ptr<LazyDataWrapper<GameProfileData>> _wrapper;
  int _holds = 0;
  bool _heldBack = false;
  std::vector<Action> _endedWithHold;
};

}  // namespace plumbay
