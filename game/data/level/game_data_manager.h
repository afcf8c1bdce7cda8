// Keeps the level in progress on disk: at most one write a frame, and none until the tutorial is completed.
// Play alone and play against the bot have a save each.
#pragma once

#include <memory>

#include "game/data/level/game_data.h"
#include "game/data/level/save_check.h"

namespace plumbay {

class FeaturesController;
class GameProfileManager;
class LocalStorage;
template <class T>
class LazyDataWrapper;

class IGameDataManager {
 public:
  virtual ~IGameDataManager() = default;

  // Whether there is a file, readable or not.
  virtual bool IsSaveExists() const = 0;
  // Never null. Without a usable save it is a new record, whose IsSave is false and which has no board.
  virtual std::shared_ptr<GameDataBase> GameData() = 0;
  // Checks for changes at the end of every frame. Starting twice is the same as once.
  virtual void StartSaveRoutine() = 0;
  // The next GameData is a new record.
  virtual void DeleteSave() = 0;
  // Stops the routine, saves what is left to save, and unsubscribes the record.
  virtual void Unsubscribe() = 0;
};

template <class Record>
class GameDataManagerOf final : public IGameDataManager {
 public:
  // With `levels`, a save of a level that does not ship, or whose board does not fit it, counts as damaged.
  GameDataManagerOf(const LocalStorage& localStorage,
                    std::shared_ptr<const GameProfileManager> gameProfileManager, LevelLookup levels = {});

  bool IsSaveExists() const override;
  std::shared_ptr<GameDataBase> GameData() override;
  void StartSaveRoutine() override;
  void DeleteSave() override;
  void Unsubscribe() override;

 private:
  void SaveIfDirty();

  std::shared_ptr<LazyDataWrapper<Record>> _wrapper;
  std::shared_ptr<const GameProfileManager> _gameProfileManager;
  Connection _saveRoutine;
};

using GameDataManager = GameDataManagerOf<GameDataBase>;
using GameDataMultiplayerManager = GameDataManagerOf<GameDataMultiplayer>;

// The manager of the configured player mode. Its record's type cannot change, so this fixes the mode for the
// run.
std::shared_ptr<IGameDataManager> ChooseGameDataManager(
    const LocalStorage& localStorage, std::shared_ptr<const GameProfileManager> gameProfileManager,
    FeaturesController& features, LevelLookup levels = {});

}  // namespace plumbay
