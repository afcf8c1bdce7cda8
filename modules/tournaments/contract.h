// What the host game implements for the module, and what it hands in. The module calls these on the main
// thread only, and knows the game through nothing else.
#pragma once

#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "modules/tournaments/storage/event_progress.h"

namespace plumbay {

// The user as the game knows it; an empty token is nobody.
struct AuthUserInfo {
  std::string name;
  std::string token;
};

// The spelling is the one the game's sound tables use.
enum class TournamnetsSoundPlacement { click = 0 };

class ITournamentsAppStateSender {
 public:
  virtual ~ITournamentsAppStateSender() = default;
  virtual std::optional<AuthUserInfo> GetAuthUserInfo() const = 0;
  virtual int ScoreGroup() const = 0;
  // A tournament screen's play button: the host starts a level. `rect` is the button on the screen.
  virtual void PlayLevelRequested(Rect rect) = 0;
  // How many of the levels that count for tournaments the game holds as won, this one's win among them
  // while OnLevelCompleted runs; none when the game does not say.
  virtual std::optional<int> WonLevels() const { return std::nullopt; }

  // The user's identity changed.
  Event<> OnAuthenticated;
  // A level that counts for tournaments ended with this score.
  Event<int64_t> OnLevelCompleted;
};

class IWindowsManager;

class ITournamentsUiAdapter {
 public:
  virtual ~ITournamentsUiAdapter() = default;
  // Where the module opens its windows; none when no window can open now.
  virtual IWindowsManager* GetWindowsManager() = 0;
  // A pop-up waits: the host calls TryShowPendingPopUp when one may cover its screen.
  virtual void RequestShowPopUp() = 0;
  virtual void CancelRequestShowPopup() = 0;
};

class ITournamentsSoundsAdapter {
 public:
  virtual ~ITournamentsSoundsAdapter() = default;
  virtual void SoundRequested(TournamnetsSoundPlacement placement) = 0;
};

// One progress record per tournament id.
class ITournamentsProgressCollection {
 public:
  virtual ~ITournamentsProgressCollection() = default;
  virtual std::optional<TournamentsEventProgress> GetProgress(const std::string& id) const = 0;
  virtual void SetProgress(const std::string& id, const TournamentsEventProgress& progress) = 0;
  // True when one existed.
  virtual bool DeleteProgress(const std::string& id) = 0;
  // Starts putting what was set on disk, without waiting; `ended` runs, on whichever thread, once it is there
  // or its write has failed.
  virtual void SaveInBackground(Action ended) = 0;
};

}  // namespace plumbay
