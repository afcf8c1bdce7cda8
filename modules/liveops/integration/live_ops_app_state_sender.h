// What the game tells the module about itself: its level results, sessions, tutorial and install date, and
// the few decisions that are the game's (content segment, level-pack check, banner type). The game implements
// it.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "modules/liveops/config/live_ops_enums.h"
#include "modules/liveops/data/play_request_data.h"

namespace plumbay {

// `progress` runs from 0 to 1, where 1 or more is complete; `time1S` is the play time in whole seconds;
// `stage` is -1 when the game does not tell it.
using UsedBoosters = std::optional<std::map<std::string, std::string>>;
using LevelStartedDelegate = Event<const std::string& /*levelId*/, int /*stage*/>;
using LevelProgressChanged = Event<const std::string& /*levelId*/, float /*progress*/>;
using LevelCompleteDelegate = Event<const std::string& /*levelId*/, float /*progress*/, int /*time1S*/,
                                    const UsedBoosters&, int /*stage*/>;
using LevelLoseDelegate =
    Event<const std::string& /*levelId*/, float /*progress*/, int /*time1S*/, int /*stage*/>;

class ILiveOpsAppStateSender {
 public:
  virtual ~ILiveOpsAppStateSender() = default;

  LevelStartedDelegate LiveOpsLevelStarted;
  LevelProgressChanged LiveOpsLevelProgressChanged;
  LevelCompleteDelegate LiveOpsLevelComplete;
  LevelLoseDelegate LiveOpsLevelFailed;
  Event<> NotLiveOpsLevelComplete;
  Event<> TutorialComplete;
  Event<> SessionChanged;

  virtual bool IsTutorialComplete() const = 0;
  virtual int SessionNumber() const = 0;
  virtual int LevelsComplete() const = 0;
  virtual DateTime InstallDate() const = 0;
  virtual bool CanShowReward(LiveOpsRewardType type) const = 0;
  virtual void RequestLevelStart(const PlayRequestData& request) = 0;
  virtual int GetContentSegment() const = 0;
  // False, with a reason, rejects the current levels pack.
  virtual bool ValidateLevelPack(std::string& error) = 0;
  virtual std::string GetBannerType() const = 0;
};

}  // namespace plumbay
