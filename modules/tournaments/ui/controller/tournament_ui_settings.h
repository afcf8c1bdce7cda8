// What a tournament window is told when it opens.
#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"

namespace plumbay {

class TournamentEvent;

struct TournamentUISettings {
  std::shared_ptr<TournamentEvent> Tournament;
  std::string Placement;     // The screen id of the window that was on top, for analytics.
  bool SendRequest = false;  // The leaderboards ask the server for fresh data when they open.
  Action OnClose;            // After the window closed.
  bool OverrideSorting = false;
  int SortingOrder = 0;
};

}  // namespace plumbay
