/*
 * Answers through callbacks that may be unset: the groups are then empty, and the wait, also when
 * its callback returns none, falls back to the default.
 */
#include "modules/tournaments/backend/app_info_provider.h"

#include "modules/tournaments/protocol/wire_names.h"

namespace plumbay {

std::vector<std::string> AppInfoProvider::ActualGroups() const {
  return _sources.ActualGroups ? _sources.ActualGroups() : std::vector<std::string>();
}

int AppInfoProvider::NextUpdateDefaultValueInHours() const {
  const std::optional<int> hours = _sources.NextUpdateHours ? _sources.NextUpdateHours() : std::nullopt;
  return hours.value_or(WireNames::DefaultNextUpdateHours);
}

}  // namespace plumbay
