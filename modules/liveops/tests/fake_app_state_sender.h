// The game's side as a test sets it: counters to change and events to raise, and what was asked of it.
#pragma once

#include <string>
#include <vector>

#include "modules/liveops/integration/live_ops_app_state_sender.h"

namespace plumbay {

struct FakeAppStateSender : ILiveOpsAppStateSender {
  bool IsTutorialComplete() const override { return TutorialDone; }
  int SessionNumber() const override { return Session; }
  int LevelsComplete() const override { return Levels; }
  DateTime InstallDate() const override { return Installed; }
  bool CanShowReward(LiveOpsRewardType /*type*/) const override { return true; }
  void RequestLevelStart(const PlayRequestData& request) override { Requested.push_back(request.LevelId); }
  int GetContentSegment() const override { return ContentSegment; }
  bool ValidateLevelPack(std::string& error) override {
    ++PackChecks;
    error = PackError;
    return PackError.empty();
  }
  std::string GetBannerType() const override { return "standard"; }

  bool TutorialDone = false;
  int Session = 1;
  int Levels = 0;
  DateTime Installed{2024, 3, 1};
  int ContentSegment = 0;
  std::string PackError;
  int PackChecks = 0;
  std::vector<std::string> Requested;
};

}  // namespace plumbay
