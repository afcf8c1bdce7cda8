// The screens' controller as the module's tests see it: it records what it is asked and opens nothing.
#pragma once

#include <string>
#include <vector>

#include "modules/tournaments/controllers/ui_controller.h"

namespace plumbay {

// The queries answer from plain fields that a test may set beforehand, and the requests are kept
// in call order.
struct RecordingUi : ITournamentsUiController {
  void TryShowPendingPopUp() override { ++shows; }
  void RequestShowPopUp(PopUpType type) override { popUps.push_back(type); }
  void ProceedEventFinish(bool force) override { finishes.push_back(force); }
  void OnBannerShown() override {}
  bool HasWindowsManager() const override { return windows; }
  bool IsLeaderboardsOpen() const override { return leaderboards; }
  // Notes the call as its placement plus marks: "x" with `request` alone becomes "x+request". The
  // callback is dropped without being run, and the call is noted even when `tournament` is false
  // and so returned.
  bool OpenCurrentTournamentInfoScreen(std::function<void()>, const std::string& placement, bool request,
                                       bool transition) override {
    opened.push_back(placement + (request ? "+request" : "") + (transition ? "+transition" : ""));
    return tournament;
  }
  bool windows = true, leaderboards = false, tournament = true;
  int shows = 0;
  std::vector<std::string> opened;
  std::vector<PopUpType> popUps;
  std::vector<bool> finishes;
};

}  // namespace plumbay
