// What the tournament requests say of the app, read where the app keeps it: its id once, its A/B groups and
// the configured wait before the next update each time they are asked for, since both may change.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "modules/tournaments/protocol/request_headers.h"

namespace plumbay {

class Font;

class AppInfoProvider {
 public:
  static constexpr int NextTimePopUpSkipInSeconds = 172'800;

  struct Sources {
    std::string AppId;
    std::string AppVersion;
    std::function<std::vector<std::string>()> ActualGroups;
    // Hours; none when the configuration has no value.
    std::function<std::optional<int>()> NextUpdateHours;
    // From the designers' settings.
    Ref<Font> MediumFont;
    Ref<Font> DefaultFont;
    bool UseSwipeForLeaderboards = false;
    std::string DefaultBundleDataName;
  };

  explicit AppInfoProvider(Sources sources) : _sources(std::move(sources)) {}

  const std::string& AppId() const { return _sources.AppId; }
  const std::string& AppVersion() const { return _sources.AppVersion; }
  std::vector<std::string> ActualGroups() const;
  int NextUpdateDefaultValueInHours() const;
  AppIdentity Identity() const { return {AppId(), AppVersion(), ActualGroups()}; }
  // The font of the names on leaderboard entries.
  const Ref<Font>& GetNameFont(bool isBold) const {
    return isBold ? _sources.MediumFont : _sources.DefaultFont;
  }
  bool UseSwipeForLeaderboards() const { return _sources.UseSwipeForLeaderboards; }
  const std::string& DefaultBundleDataName() const { return _sources.DefaultBundleDataName; }

 private:
  Sources _sources;
};

}  // namespace plumbay
